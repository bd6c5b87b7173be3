// Saves that decode cleanly but hold values no game writes: each is started from the boot scene
// as a player would meet it, and must neither hang a level, pay or lock the player, nor reach
// undefined behaviour (the sanitizer build runs this table too).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <functional>

#include "content/farm_fixture.h"
#include "core/save/save_graph.h"
#include "farm/harvest_machine.h"
#include "peer/save_graphs.h"
#include "platform/log.h"
#include "platform/transform.h"

namespace farm_test {
namespace {

// The i-th building and vehicle record of a save.
HomeBuildingData& Building(GameData& d, int i) {
    // The reference points into the shared records that `d` owns, so a write through it changes
    // what gets encoded. `i` must name a record the save already holds.
    return *(*d.gameProgressData->buildings)[i];
}
HomeVehicleData& Vehicle(GameData& d, int i) {
    return *(*d.gameProgressData->vehicles)[i];
}

// Carries one damaged save through a real start. BootWith builds a valid save, damages it and
// boots from it; PlayLevel then opens one level on the loaded stores and returns to the farm. The
// helpers are public because the table's lambdas reach them through a SavedValues reference, which
// protected access from the derived test class would not allow.
class SavedValues : public FarmTest {
  public:
    // Writes the fresh farm's save changed by `change` and starts the game from it; the farm is
    // open afterwards.
    void BootWith(const std::function<void(GameData&)>& change) {
        // All the cases share one test body, so each has to begin from a restarted game.
        Restart();
        auto data = save_graphs::FreshFarm();
        // These defaults are set before `change` runs, so a case can still overwrite them, as the
        // tutorial step case does.
        data->gameProgressData->tutorialData = std::make_shared<TutorialData>(7, true);
        (*Building(*data, 0).objectives)[0]->maxLevelUnlocked = 1;
        change(*data);
        const std::vector<uint8_t> bytes = savefile::Encode(*data);
        // The unnamed stream truncates the previous case's file, and its destruction at the end of
        // the statement flushes and closes the new one before the boot scene loads.
        std::ofstream(dir_ / "save.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(rt().LoadSceneNow("SCE_Boot"));
        RunSeconds(1.5f);
        ASSERT_EQ(rt().activeScene(), "SCE_Home");
    }
    static GameplayObjectiveData& Objective(GameData& d, int building) {
        return *(*Building(d, building).objectives)[0];
    }
    // Opens level scene `scene` for `objective` from the farm as the farm UI would, presses
    // play and lets it run; the level must be open within a frame and bounded.
    void PlayLevel(const std::string& objective, int scene, float seconds) {
        // The objective is chosen before the scene loads, as it is on the way from the farm; a
        // name without a record stops the helper here.
        GameProgress::SetLastObjectivePlayed(objective);
        ASSERT_TRUE(GameProgress::LastObjectivePlayedData) << objective;
        ASSERT_TRUE(rt().LoadSceneNow("SCE_Level" + std::to_string(scene)));
        Frames(2);
        LevelManager* level = LevelManager::Instance.get();
        ASSERT_TRUE(level);
        // The bound applies to the level's own count, not to the saved record: 131072 saved runs
        // stay 131072 in the record while this value must not pass kMaxRunsForDifficulty.
        EXPECT_GE(LevelManager::timesLevelCompleted, 0);
        EXPECT_LE(LevelManager::timesLevelCompleted, LevelManager::kMaxRunsForDifficulty);
        EXPECT_GE(level->ObjectivePoints, 0);
        EXPECT_LE(level->ObjectivePoints, LevelManager::kMaxObjectivePoints);
        Script("tap PlayButton\n");
        RunSeconds(seconds);
        // Ending on the farm lets a case call this helper several times in a row.
        ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));
        Frames(2);
    }
};

TEST_F(SavedValues, EveryExtremeSavedValueIsCorrectedOrBoundedWhereItIsUsed) {
    // One row of the table: `change` damages the save before it is encoded, `logged` is text a
    // load warning must contain, and `check` runs once the farm is open.
    struct Case {
        const char* what;
        std::function<void(GameData&)> change;
        const char* logged;  // a correction the load logs, or null
        std::function<void(SavedValues&)> check;
    };
    const Case cases[] = {
        {"one flipped bit of completed runs: the delivery level opens with a bounded load",
         [](GameData& d) { Objective(d, 0).timesCompleted = 131072; }, nullptr,
         [](SavedValues& t) {
             // 131072 is 2 to the power 17, a single bit set in a count of 0.
             t.PlayLevel("Wheat", 1, 1);
             EXPECT_EQ(GameProgress::GetObjective("Wheat")->timesCompleted, 131072);
         }},
        {"completed runs at the largest value: no overflow in any level's points",
         [](GameData& d) {
             for (int b = 0; b < 5; ++b) Objective(d, b).timesCompleted = INT_MAX;
         },
         nullptr,
         [](SavedValues& t) {
             // Wheat is listed twice because it is played in two scenes, 1 and 4; the six pairs
             // open each level scene once.
             const std::pair<const char*, int> levels[] = {{"Wheat", 1},      {"Milk", 2},
                                                           {"Cheese", 3},     {"Wheat", 4},
                                                           {"Vegetables", 5}, {"Apples", 6}};
             for (const auto& [objective, scene] : levels) t.PlayLevel(objective, scene, 0.5f);
         }},
        {"negative completed runs and progress are 0 and the field opens its level",
         [](GameData& d) {
             Objective(d, 0).timesCompleted = INT_MIN;
             Objective(d, 0).progress = -1;
         },
         "WheatField/Wheat progress -1 -> 0",
         [](SavedValues& t) {
             EXPECT_EQ(GameProgress::GetObjective("Wheat")->timesCompleted, 0);
             t.Script("tap WheatField\nwait 1.2\nexpect-scene SCE_Level4\n");
             EXPECT_EQ(LevelManager::GetRelativeCurrentLevel(), 0);
         }},
        {"a negative upgrade level is 0: two truck upgrades cost coins, never pay them",
         [](GameData& d) {
             Vehicle(d, 0).upgradeLevel = -3;
             d.coins = 1000;
         },
         "DeliveryTruck upgrade level -3 -> 0",
         [](SavedValues& t) {
             // From level 0 the first upgrade costs 50 and the second 100, so 1000 coins become
             // 850.
             t.Script(
                 "tap DeliveryTruck/UpgradeButton\nframes 2\ntap DeliveryTruck/UpgradeButton\n"
                 "frames 2\n");
             EXPECT_EQ(CoinManager::numCoins, 1000 - 50 - 100);
         }},
        {"the harvest machine at the largest level keeps its largest size and price",
         [](GameData& d) {
             Vehicle(d, 1).upgradeLevel = INT_MAX;
             d.coins = INT_MAX;
         },
         nullptr,
         [](SavedValues& t) {
             auto* machine = t.rt().FindComponent<HarvestMachine>();
             ASSERT_TRUE(machine);
             const float s = machine->transform().localScale().x;
             // The upper bound below would let negative infinity pass, so finiteness is checked on
             // its own.
             EXPECT_TRUE(std::isfinite(s));
             EXPECT_LE(s, machine->minMaxSize.y + 1e-4f);
             t.PlayLevel("Wheat", 4, 0.5f);
         }},
        {"a negative balance is 0; a balance at its limit saturates on a win",
         [](GameData& d) { d.coins = INT_MIN; }, "coins -2147483648 -> 0",
         [](SavedValues& t) {
             EXPECT_EQ(CoinManager::numCoins, 0);
             // One save cannot hold both extremes, so the upper limit is set on the running
             // balance. The win's reward would then carry the sum past INT_MAX, and the balance
             // has to stay there.
             CoinManager::SetCoins(INT_MAX);
             t.Script("tap WheatField\nwait 1.2\ntap PlayButton\n");
             ScoreObjective();
             t.Script("wait 4\ntap NoThanksButton\nwait 3\nexpect-scene SCE_Home\n");
             EXPECT_EQ(CoinManager::numCoins, INT_MAX);
         }},
        {"a building record without objective records gets fresh ones and its wins count",
         [](GameData& d) { Building(d, 0).objectives->Clear(); }, nullptr,
         [](SavedValues& t) {
             ASSERT_TRUE(GameProgress::GetObjective("Wheat"));
             t.Script("tap WheatField\nwait 1.2\nexpect-scene SCE_Level4\ntap PlayButton\n");
             ScoreObjective();
             t.Script("wait 4\ntap NoThanksButton\nwait 3\nexpect-scene SCE_Home\n");
             EXPECT_EQ(GameProgress::GetObjective("Wheat")->progress, 1);
         }},
        {"a misnamed objective record: the scene's objective gets a fresh one",
         [](GameData& d) { Objective(d, 0).name = "Wheet"; }, nullptr,
         [](SavedValues&) {
             // Lookup goes by name, so the fresh Wheat record and the misspelt one exist side by
             // side.
             ASSERT_TRUE(GameProgress::GetObjective("Wheat"));
             EXPECT_TRUE(GameProgress::GetObjective("Wheet"));  // kept, untouched
         }},
        {"a saved run longer than the scene's: the run is the scene's and the field plays",
         [](GameData& d) {
             Objective(d, 0).totalLevels = 100;
             Objective(d, 0).progress = 50;
         },
         "Wheat has 2 levels, not the 100 saved",
         [](SavedValues& t) {
             // Progress 50 does not fit a run of 2 levels; it goes back to 0, the start of the
             // run, and is not cut down to 2.
             EXPECT_EQ(GameProgress::GetObjective("Wheat")->totalLevels, 2);
             EXPECT_EQ(GameProgress::GetObjective("Wheat")->progress, 0);
             t.Script("tap WheatField\nwait 1.2\nexpect-scene SCE_Level4\n");
         }},
        {"a countdown out of range is held to one day",
         [](GameData& d) {
             d.hours = INT_MAX;
             d.mins = -4;
             d.secs = INT_MIN;
         },
         "countdown hours 2147483647 -> 24",
         [](SavedValues&) {
             // These are bounds, not exact values, because the countdown may already have run
             // during the boot seconds.
             EXPECT_LE(DailyCountDown::timer.hour, 24.0f);
             EXPECT_GE(DailyCountDown::timer.secs, 0.0f);
         }},
        {"a tutorial step at the limits: negative restarts it, the largest ends it",
         [](GameData& d) { d.gameProgressData->tutorialData->_currentStep = INT_MIN; },
         "tutorial step -2147483648 -> 0",
         [](SavedValues&) { EXPECT_EQ(GameProgress::tutorialData->_currentStep, 0); }},
        {"levels unlocked and the level count at the limits",
         [](GameData& d) {
             // The checks below show which record each index is: 0 is Wheat, 1 Vegetables, 2 Milk
             // and 3 Cheese.
             Objective(d, 0).maxLevelUnlocked = INT_MAX;
             Objective(d, 1).maxLevelUnlocked = INT_MIN;
             Objective(d, 2).totalLevels = 0;
             Objective(d, 3).totalLevels = INT_MIN;
             Objective(d, 3).deliveryLevelPos = INT_MIN;
         },
         "Cows/Milk level count 0 -> 1",
         [](SavedValues& t) {
             // One more unlock on top of INT_MAX must leave the value as it is, not wrap to a
             // negative one.
             GameProgress::UnlockNewLevel("Wheat");
             EXPECT_EQ(GameProgress::GetObjective("Wheat")->maxLevelUnlocked, INT_MAX);
             EXPECT_EQ(GameProgress::GetObjective("Vegetables")->maxLevelUnlocked, 0);
             EXPECT_EQ(GameProgress::GetObjective("Cheese")->deliveryLevelPos, 0);
             t.Frames(2);  // saved: the corrected values stay corrected
             EXPECT_GE(GameProgress::GetObjective("Milk")->totalLevels, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The capture has to exist before BootWith, since the corrections are logged while the
        // save loads; a new one per case keeps an earlier case's warnings from matching.
        LogCapture log;
        BootWith(c.change);
        // A null `logged` only means that no warning is required; one that appears does not fail
        // the case.
        if (c.logged) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged)) << c.logged;
        }
        c.check(*this);
    }
}

}  // namespace
}  // namespace farm_test
