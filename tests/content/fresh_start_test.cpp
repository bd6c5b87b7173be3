// Runtime::Reset returns the whole process to its start: after a played chapter of the game (the
// farm tutorial and a won wheat level, from an empty data folder) every static the game keeps
// outside scene objects reads as it did before the first frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "content/build_list.h"
#include "core/coins/coin_balance.h"
#include "core/daily/daily_timer.h"
#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "core/save/game_progress.h"
#include "core/save/persistent_data.h"
#include "input/tap_detector.h"
#include "minigames/cheese/mold_manager.h"
#include "minigames/milk/bottle_manager.h"
#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/services/main_thread_queue.h"
#include "platform/static_reset.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/settings/level_pause.h"
#include "services/settings/settings_ui.h"
#include "support/runtime_fixture.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

// Pairs the printed name of a static with a check that it still holds its starting value. The
// checks sit in one table, and NotAtStart runs them all and returns the names of those that fail.
// The test calls it three times around one scripted play-through: before it, after it and after
// the reset. A static without a row in the table is not covered.
struct Fresh {
    const char* name;
    std::function<bool()> atStart;
};

// A representative table: the stores, the level counters, the `Instance` handles, the switches.
const std::vector<Fresh>& Statics() {
    // Built once, on the first call, yet never stale: the lambdas capture nothing and read the
    // statics each time they are called.
    static const std::vector<Fresh> table = {
        {"CoinManager::numCoins", [] { return CoinManager::numCoins == 300; }},
        {"DailyCountDown::timer",
         [] {
             // The countdown starts at 23:59:59, not zero, so a timer merely cleared to 0:00:00
             // would count as changed.
             const HourMinSec& t = DailyCountDown::timer;
             return t.hour == 23 && t.mins == 59 && t.secs == 59;
         }},
        {"GameProgress::buildingsData", [] { return !GameProgress::buildingsData; }},
        {"GameProgress::vehiclesData", [] { return !GameProgress::vehiclesData; }},
        {"GameProgress::tutorialData", [] { return !GameProgress::tutorialData; }},
        {"GameProgress::LastObjectivePlayedData",
         [] { return !GameProgress::LastObjectivePlayedData; }},
        {"GameProgress::lastLevelWin", [] { return !GameProgress::lastLevelWin; }},
        {"GameProgress::SavesWritten", [] { return GameProgress::SavesWritten() == 0; }},
        {"GameProgress::HasUnsavedChanges", [] { return !GameProgress::HasUnsavedChanges(); }},
        {"PersistentData::InitialData", [] { return !PersistentData::InitialData; }},
        {"PersistentData::isDataLoaded", [] { return !PersistentData::isDataLoaded; }},
        {"LevelManager::Instance", [] { return !LevelManager::Instance; }},
        {"LevelManager::currentLevel", [] { return LevelManager::currentLevel == 0; }},
        {"LevelManager::timesLevelCompleted",
         [] { return LevelManager::timesLevelCompleted == 0; }},
        {"UIManager::Instance", [] { return !UIManager::Instance; }},
        {"LevelPause::Instance", [] { return !LevelPause::Instance; }},
        {"AudioManager::_Instance", [] { return !AudioManager::_Instance; }},
        {"BottleManager::Instance", [] { return !BottleManager::Instance; }},
        {"MTC_MoldManager::Instance", [] { return !MTC_MoldManager::Instance; }},
        {"AdManager::instance", [] { return !AdManager::instance; }},
        {"AdManager::levelCount", [] { return AdManager::levelCount == 0; }},
        {"GameAnalyticsManager::instance", [] { return !GameAnalyticsManager::instance; }},
        {"TapDetector::enabled", [] { return TapDetector::enabled; }},
        {"SettingsUI::settings", [] { return SettingsUI::settings.empty(); }},
    };
    return table;
}

// Returns names in table order rather than a bool, so a failed comparison with the empty list
// prints which statics differ.
std::vector<std::string> NotAtStart() {
    std::vector<std::string> names;
    for (const Fresh& f : Statics())
        if (!f.atStart()) names.emplace_back(f.name);
    return names;
}

// The bot's first chapter (scripts/full-game/01-tutorial-wheat-harvest.txt): the farm tutorial's
// first steps, the wheat level won with the rewarded video, back on the farm.
constexpr const char* kChapter = R"(wait 1.5
expect-scene SCE_Home
tap TutorialBox
wait 0.0333
tap TutorialBox
wait 1
tap WheatField
wait 1.2
expect-scene SCE_Level4
tap PlayButton
wait 7.5666
swipe right
wait 3.8666
swipe left
wait 4.4833
wait 4
expect-active WinLevelPanel
tap RewardedButton
wait 20
expect-scene SCE_Home
wait 1
)";

class FreshStart : public testing_support::RuntimeTest {};
}  // namespace

// The middle check gives the last one its meaning: at least 8 rows must have changed during play,
// or an empty list after the reset would prove nothing.
TEST_F(FreshStart, EveryStaticIsBackAtItsStartAfterAGameRun) {
    // Tests the table itself: a wrong starting value, or state left by an earlier test in the same
    // process, fails here and is not blamed on the reset.
    EXPECT_EQ(NotAtStart(), std::vector<std::string>{}) << "a fresh test process";
    EXPECT_GT(platform::StaticReset::Count(), 10);

    const fs::path dir = testing_support::FreshTestFolder("farmstead-fresh-start");
    // Parsed before the process-wide settings below are touched, so a script that does not parse
    // ends the test with those unchanged.
    auto parsed = platform::automation::ParseScript(kChapter);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // Set before the first scene loads, so that the game's saves go to the test's own folder.
    platform::DataFolder::SetPath(dir.string());
    platform::MainThreadQueue::SetLockstep(true);
    // The script swipes at fixed times without looking at the field, so the random draws must be
    // the same on every run.
    platform::Random::Seed(1);
    platform::automation::Runner runner;
    // The sink holds a reference to the local runner, so it must be taken out before the runner
    // goes out of scope.
    platform::Log::SetSink(
        [&runner](platform::LogLevel, const std::string& line) { runner.NoteLogLine(line); });
    content::RegisterScenes();
    platform::Runtime& runtime = rt();
    // Scene 0 comes from the registered list, so registration has to come first.
    ASSERT_TRUE(runtime.LoadSceneNow(runtime.sceneName(0)));
    // Execute returns an error text, empty on success. The first failing step stops the test, as
    // later steps rely on the screen it should have reached, and its script line is printed.
    for (const auto& step : parsed.steps) ASSERT_EQ(runner.Execute(step), "") << step.line;
    platform::Log::SetSink(nullptr);
    // The chapter changed most of them (a level won, coins earned, the save written).
    EXPECT_GE(NotAtStart().size(), 8u);

    platform::Runtime::Reset();
    EXPECT_EQ(NotAtStart(), std::vector<std::string>{});
    // Lockstep has no row in the table, so it is switched off by hand for whatever runs next in
    // this process.
    platform::MainThreadQueue::SetLockstep(false);
    fs::remove_all(dir);
}
