// Every play script's level, played as the headless game plays it: once the level has run for a
// second, its next 600 frames (throws, scores, spawns and praise included) make no heap
// allocation. The program counts every global operator new of the process; with
// FARMSTEAD_TRACE_ALLOCS=1 it prints the stack of each allocation it counts (standard error).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/save_tool.h"
#include "content/build_list.h"
#include "core/level/level_manager.h"
#include "core/level/level_setup.h"
#include "platform/automation/frame_steps.h"
#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/services/main_thread_queue.h"
#include "support/alloc_counter.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

constexpr int kSettleFrames = 60;    // the level's first second: not yet steady
constexpr int kCountedFrames = 600;  // then this many frames are counted

fs::path PlayFolder() {
    const char* source = std::getenv("FARMSTEAD_SOURCE_DIR");
    return fs::path(source ? source : FARMSTEAD_SOURCE_DIR) / "scripts" / "play";
}

// Play scripts that play a level (the farm-only ones have no level part).
std::vector<std::string> LevelScripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(PlayFolder()))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Counted {
    int frames = 0;  // steady level frames counted
    uint64_t allocations = 0;
    int worstFrame = -1;  // level frame with the most allocations
    uint64_t worst = 0;
    std::string error;  // a failed script step
};

Counted PlayCounting(const std::string& name, const fs::path& dir) {
    using namespace platform;
    Counted counted;
    const fs::path json = PlayFolder() / (name + ".json");
    if (fs::exists(json)) {
        std::ostringstream out, err;
        if (RunSaveTool({"make", json.string(), (dir / "save.dat").string()}, out, err) != 0) {
            counted.error = "cannot make the save: " + err.str();
            return counted;
        }
    }
    std::ifstream in(PlayFolder() / (name + ".txt"));
    std::stringstream text;
    text << in.rdbuf();
    automation::ParseResult parsed = automation::ParseScript(text.str());
    if (!parsed.ok()) {
        counted.error = parsed.error;
        return counted;
    }

    Runtime::Reset();
    DataFolder::SetPath(dir.string());
    Prefs::Reload();
    MainThreadQueue::SetLockstep(true);
    Random::Seed(1);
    automation::Runner runner;
    runner.SetFrameSteps(automation::MakeFrameSteps(60.0f, 0.0f, 1));
    // The runner keeps the log lines for expect-log: a copy the harness makes, not the game.
    uint64_t harness = 0;
    const Log::Sink previous = Log::SetSink([&](LogLevel, const std::string& line) {
        const bool tracing = bench::TraceAllocations(false);
        const uint64_t at = bench::AllocationCount();
        runner.NoteLogLine(line);
        harness += bench::AllocationCount() - at;
        bench::TraceAllocations(tracing);
    });
    const bool trace = std::getenv("FARMSTEAD_TRACE_ALLOCS") != nullptr;
    int levelFrame = -1;  // frames since the level started, -1 outside a level
    uint64_t before = 0;
    runner.aroundFrame = [&](bool after) {
        const LevelManager* level = LevelManager::Instance.get();
        const bool playing = level && level->IsLevelStarted();
        if (!after) {
            levelFrame = playing ? levelFrame + 1 : -1;
            before = bench::AllocationCount();
            harness = 0;
            bench::TraceAllocations(trace && levelFrame >= kSettleFrames &&
                                    levelFrame < kSettleFrames + kCountedFrames);
            return;
        }
        bench::TraceAllocations(false);
        const uint64_t made = bench::AllocationCount() - before - harness;
        // The frame that ends the level (panels, saves) is not a steady frame.
        if (!playing || levelFrame < kSettleFrames || levelFrame >= kSettleFrames + kCountedFrames)
            return;
        ++counted.frames;
        counted.allocations += made;
        if (made > counted.worst) {
            counted.worst = made;
            counted.worstFrame = levelFrame;
        }
    };
    content::RegisterScenes();
    Runtime& rt = Runtime::Get();
    if (!rt.LoadSceneNow(rt.sceneName(0))) counted.error = "no scene to start";
    for (const automation::Step& step : parsed.steps) {
        if (!counted.error.empty()) break;
        counted.error = runner.Execute(step);
    }
    runner.aroundFrame = nullptr;
    Log::SetSink(previous);
    Runtime::Reset();
    return counted;
}

TEST(SteadyFrames, EveryPlayScriptsLevelAllocatesNothing) {
    int levels = 0;
    for (const std::string& name : LevelScripts()) {
        const fs::path dir = testing_support::FreshTestFolder("farmstead-frames-" + name);
        fs::create_directories(dir);
        const Counted c = PlayCounting(name, dir);
        fs::remove_all(dir);
        EXPECT_EQ(c.error, "") << name;
        if (c.frames == 0) continue;  // a script that only visits the farm
        ++levels;
        EXPECT_EQ(c.allocations, 0u)
            << name << ": " << c.allocations << " allocations in " << c.frames
            << " steady level frames, " << c.worst << " of them in level frame " << c.worstFrame;
    }
    EXPECT_GE(levels, 12) << "every level's winning and losing scripts";
}

}  // namespace
