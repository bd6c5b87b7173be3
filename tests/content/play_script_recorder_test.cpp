// Records the level part of a Harvest or Plant play script. Disabled: run it by hand when the
// field's generation or the scene's tunables change, then paste its output after the script's
// opening lines. It replays the opening the way the headless game does (data folder, lockstep
// services, seed 1, the boot scene), lets the test player drive the level, and prints the script
// lines it played; the seeded field is the same in the real run, so the lines win (or lose) there.
//
//   FARMSTEAD_RECORD_DATA=DIR       a data folder holding the start save (farmstead save make)
//   FARMSTEAD_RECORD_OPENING=FILE   the script's opening lines, up to the play button
//   FARMSTEAD_RECORD_MODE=harvest-win | harvest-lose | plant-win | plant-lose
//   build/tests/content_tests --gtest_also_run_disabled_tests --gtest_filter='*RecordLevel*'
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "content/build_list.h"
#include "harvest_autopilot.h"
#include "plant_autopilot.h"
#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/data_folder.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/services/main_thread_queue.h"

TEST(PlayScripts, DISABLED_RecordLevel) {
    const char* data = std::getenv("FARMSTEAD_RECORD_DATA");
    const char* opening = std::getenv("FARMSTEAD_RECORD_OPENING");
    const char* mode = std::getenv("FARMSTEAD_RECORD_MODE");
    ASSERT_TRUE(data && opening && mode) << "set the three FARMSTEAD_RECORD_ variables";
    std::ifstream in(opening);
    ASSERT_TRUE(in) << opening;
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = platform::automation::ParseScript(text.str());
    ASSERT_TRUE(parsed.ok()) << parsed.error;

    platform::DataFolder::SetPath(data);
    platform::MainThreadQueue::SetLockstep(true);
    platform::Random::Seed(1);
    platform::automation::Runner runner;
    platform::Log::SetSink(
        [&runner](platform::LogLevel, const std::string& line) { runner.NoteLogLine(line); });
    platform::Runtime& rt = platform::Runtime::Get();
    content::RegisterScenes();
    ASSERT_TRUE(rt.LoadSceneNow(rt.sceneName(0)));
    platform::Input::Install();
    for (const auto& step : parsed.steps) ASSERT_EQ(runner.Execute(step), "") << step.line;

    const std::string m = mode;
    std::string record;
    if (m.rfind("harvest", 0) == 0)
        ASSERT_EQ(harvest_testing::Drive(runner, 180, m == "harvest-win", &record), "");
    else
        ASSERT_EQ(plant_testing::Drive(runner, 180, m == "plant-win", &record), "");
    std::printf(
        "----- recorded\n%s----- end (level %s)\n", record.c_str(),
        LevelManager::Instance && LevelManager::Instance->IsLevelFinished() ? "ended" : "running");
    platform::Log::SetSink(nullptr);
    platform::Runtime::Reset();
}
