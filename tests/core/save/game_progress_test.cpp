/*
 * Exercises the static game stores through their public calls: lookups and changes of records by
 * name, the coin balance, the daily countdown and the writing of the save file. The fixture fills
 * the stores with two buildings before each test and resets the runtime before and after, since
 * static state would otherwise carry over from one test to the next. Most tests change a record
 * and read it back from the store. The last two also decode the written file, once after a frame
 * and once after a direct save.
 */
#include "core/save/game_progress.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "core/coins/coin_balance.h"
#include "core/daily/daily_timer.h"
#include "core/save/persistent_data.h"
#include "core/save/save_graph.h"
#include "platform/atomic_file.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace fs = std::filesystem;

namespace {

std::shared_ptr<GameplayObjectiveData> Goal(const std::string& name, int progress, int total,
                                            int delivery) {
    return std::make_shared<GameplayObjectiveData>(name, progress, 0, total, 0, false, delivery);
}

class Progress : public testing::Test {
  protected:
    void SetUp() override {
        platform::Runtime::Reset();
        auto buildings = std::make_shared<HomeBuildingList>();
        for (const char* b : {"Cows", "Barn"}) {
            auto goals = std::make_shared<GameplayObjectiveList>();
            goals->Add(Goal(std::string(b) + "Goal", 2, 6, 2));
            goals->Add(Goal("Milk", 0, 2, 1));  // in both buildings
            buildings->Add(std::make_shared<HomeBuildingData>(b, false, goals));
        }
        auto vehicles = std::make_shared<HomeVehicleList>();
        vehicles->Add(std::make_shared<HomeVehicleData>("DeliveryTruck", 0));
        GameProgress::LoadBuildingsAndVehiclesData(buildings, vehicles);
        GameProgress::LoadTutorialData(std::make_shared<TutorialData>(0, false));
    }
    void TearDown() override { platform::Runtime::Reset(); }

    // Looks the record up again on each call and dereferences the result, so it must not be used
    // after a Reset, when the lookup gives null.
    static GameplayObjectiveData& Goal0() { return *GameProgress::GetObjective("CowsGoal"); }

    platform::LogCapture quiet_;
};

TEST_F(Progress, LookupsFindTheFirstRecordByExactName) {
    auto& buildings = *GameProgress::buildingsData;
    EXPECT_EQ(GameProgress::GetBuilding("Barn"), buildings[1]);
    // Milk is in both buildings. The search goes in list order, so the answer is entry 1 of
    // building 0, and the one in Barn is not reached by name.
    EXPECT_EQ(GameProgress::GetObjective("Milk"), (*buildings[0]->objectives)[1]);
    EXPECT_EQ(GameProgress::GetVehicle("DeliveryTruck"), (*GameProgress::vehiclesData)[0]);
    EXPECT_EQ(GameProgress::GetBuilding("barn"), nullptr);
    EXPECT_EQ(GameProgress::GetObjective("Cheese"), nullptr);
    platform::Runtime::Reset();
    EXPECT_EQ(GameProgress::GetBuilding("Barn"), nullptr);
    EXPECT_EQ(GameProgress::GetObjective("Milk"), nullptr);
    EXPECT_EQ(GameProgress::GetVehicle("DeliveryTruck"), nullptr);
    GameProgress::UnlockNewBuilding("Barn");  // nothing to change, nothing happens
    GameProgress::UpdateTutorialStep();
    GameProgress::UpdateTutorialFinished(true);
}

TEST_F(Progress, ChangesReachTheNamedRecord) {
    GameProgress::UnlockNewBuilding("Barn");
    GameProgress::UpgradeVehicle("DeliveryTruck");
    GameProgress::UnlockNewLevel("CowsGoal");
    // Takes the progress from 2 to 0 but leaves maxLevelUnlocked at the 1 just reached.
    GameProgress::ResetProgress("CowsGoal");
    GameProgress::UpdateTutorialStep();
    GameProgress::UpdateTutorialStep();
    GameProgress::UpdateTutorialFinished(true);
    GameProgress::UnlockNewBuilding("Nowhere");
    EXPECT_TRUE(GameProgress::GetBuilding("Barn")->isUnlocked);
    EXPECT_FALSE(GameProgress::GetBuilding("Cows")->isUnlocked);
    EXPECT_EQ(GameProgress::GetVehicle("DeliveryTruck")->upgradeLevel, 1);
    EXPECT_EQ(Goal0().maxLevelUnlocked, 1);
    EXPECT_EQ(Goal0().progress, 0);
    EXPECT_EQ(GameProgress::tutorialData->_currentStep, 2);
    EXPECT_TRUE(GameProgress::tutorialData->_isFinished);
}

TEST_F(Progress, UptadeProgressAdvancesOnlyAfterAWin) {
    // The reward depends on the progress before the step: a win at progress 2 with the delivery at
    // 2 moves to 3 and sets the reward, while a delivery at 3 gives none although the progress
    // arrives at 3. A loss changes neither.
    struct Case {
        bool win;
        int progress, delivery;
        int expectProgress;
        bool expectReward;
    };
    const Case cases[] = {
        {false, 2, 2, 2, false},
        {true, 2, 2, 3, true},
        {true, 2, 3, 3, false},
    };
    for (const Case& c : cases) {
        Goal0().progress = c.progress;
        Goal0().deliveryLevelPos = c.delivery;
        // Cleared for each case, as the second one sets the flag and the third expects it false.
        Goal0().hasRewardToClaim = false;
        GameProgress::lastLevelWin = c.win;
        GameProgress::UptadeProgress("CowsGoal");
        EXPECT_EQ(Goal0().progress, c.expectProgress);
        EXPECT_EQ(Goal0().hasRewardToClaim, c.expectReward);
        EXPECT_EQ(Goal0().timesCompleted, 0);
    }
}

TEST_F(Progress, CheckObjectiveCompletedAndRewardsCountRuns) {
    // The goal has 6 levels, so 5 is one short and stays, and 6 starts again at 0. This check does
    // not count the run: timesCompleted is still 0 afterwards.
    Goal0().progress = 5;
    GameProgress::CheckObjectiveCompleted("CowsGoal");
    EXPECT_EQ(Goal0().progress, 5);
    Goal0().progress = 6;
    GameProgress::CheckObjectiveCompleted("CowsGoal");
    EXPECT_EQ(Goal0().progress, 0);
    EXPECT_EQ(Goal0().timesCompleted, 0);
    Goal0().hasRewardToClaim = true;
    GameProgress::DeactivateRewardToClaim("CowsGoal");
    // Counts once per call, even with the flag already down, so two calls take timesCompleted from
    // 0 to 2. A caller must call it once for each reward.
    GameProgress::DeactivateRewardToClaim("CowsGoal");
    EXPECT_FALSE(Goal0().hasRewardToClaim);
    EXPECT_EQ(Goal0().timesCompleted, 2);
}

TEST_F(Progress, LastObjectivePlayedIsTheStoredRecord) {
    GameProgress::SetLastObjectivePlayed("CowsGoal");
    // Changed through a lookup made after the call, and still seen, because both pointers lead to
    // one record and not to a copy.
    GameProgress::GetObjective("CowsGoal")->progress = 4;
    EXPECT_EQ(GameProgress::LastObjectivePlayedData->progress, 4);
    GameProgress::SetLastObjectivePlayed("Unknown");
    EXPECT_EQ(GameProgress::LastObjectivePlayedData, nullptr);
}

TEST_F(Progress, StartValues) {
    EXPECT_EQ(CoinManager::numCoins, 300);
    EXPECT_EQ(DailyCountDown::timer.hour, 23);
    EXPECT_EQ(DailyCountDown::timer.mins, 59);
    EXPECT_EQ(DailyCountDown::timer.secs, 59);
    DailyCountDown::SetTimer(HourMinSec(1, 2, 3.5f));
    EXPECT_EQ(DailyCountDown::timer.secs, 3.5f);
    platform::Runtime::Reset();
    EXPECT_FALSE(GameProgress::lastLevelWin);
    EXPECT_EQ(GameProgress::buildingsData, nullptr);
    EXPECT_EQ(GameProgress::ObjectiveIconSprite, PictureRef{});
}

TEST_F(Progress, CoinArithmetic) {
    // A price above the balance is refused whole: 301 from 300 leaves 300. A price equal to the
    // balance is paid, down to 0.
    CoinManager::SubtractCoins(301);
    EXPECT_EQ(CoinManager::numCoins, 300);
    EXPECT_FALSE(CoinManager::CanSubstractCoins(301));
    EXPECT_TRUE(CoinManager::CanSubstractCoins(300));
    CoinManager::SubtractCoins(300);
    EXPECT_EQ(CoinManager::numCoins, 0);
    CoinManager::AddCoins(120);
    CoinManager::SetCoins(CoinManager::numCoins + 5);
    EXPECT_EQ(CoinManager::numCoins, 125);
}

TEST_F(Progress, CoinsSaturateAndANegativePriceIsNeverPaid) {
    // 2147483600 + 100 would pass the largest int, so the sum stops at 2147483647. At the other
    // end, the smallest int less 5 stays where it is.
    CoinManager::SetCoins(2147483600);
    CoinManager::AddCoins(100);
    EXPECT_EQ(CoinManager::numCoins, 2147483647);
    CoinManager::SetCoins(-2147483647 - 1);
    CoinManager::AddCoins(-5);
    EXPECT_EQ(CoinManager::numCoins, -2147483647 - 1);
    CoinManager::SetCoins(1000);
    // Subtracting -150 would add 150 coins, so a negative price counts as one that cannot be paid
    // and the 1000 stays.
    EXPECT_FALSE(CoinManager::CanSubstractCoins(-150));
    CoinManager::SubtractCoins(-150);
    EXPECT_EQ(CoinManager::numCoins, 1000);
    EXPECT_EQ(CoinManager::SaturatingAdd(2147483647, 2147483647), 2147483647);
}

// Changes mark the store; the end of the frame writes it once, and only when something changed.
TEST_F(Progress, ChangesAreWrittenOnceAtTheEndOfTheirFrame) {
    char pattern[] = "/tmp/farmstead-progress-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    platform::DataFolder::SetPath(pattern);
    platform::Runtime& rt = platform::Runtime::Get();
    // Filling the stores in SetUp is not a change to save, so this first frame writes nothing.
    rt.Frame(1 / 60.0f);
    EXPECT_EQ(GameProgress::SavesWritten(), 0);
    // Four changes to different stores fall in one frame and share one write. Until the frame ends
    // they are marked as unsaved and the counter stays at 0.
    GameProgress::UnlockNewBuilding("Cows");
    GameProgress::UpgradeVehicle("DeliveryTruck");
    CoinManager::SubtractCoins(50);
    GameProgress::UpdateTutorialStep();
    EXPECT_TRUE(GameProgress::HasUnsavedChanges());
    EXPECT_EQ(GameProgress::SavesWritten(), 0);
    rt.Frame(1 / 60.0f);
    EXPECT_EQ(GameProgress::SavesWritten(), 1);
    EXPECT_FALSE(GameProgress::HasUnsavedChanges());
    rt.Frame(1 / 60.0f);
    EXPECT_EQ(GameProgress::SavesWritten(), 1);
    std::vector<uint8_t> bytes;
    ASSERT_EQ(platform::ReadWholeFile(PersistentData::DataPath(), 1 << 20, &bytes, nullptr),
              platform::ReadStatus::Ok);
    auto loaded = savefile::Decode(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.data->coins, 250);
    EXPECT_TRUE((*loaded.data->gameProgressData->buildings)[0]->isUnlocked);
    EXPECT_EQ((*loaded.data->gameProgressData->vehicles)[0]->upgradeLevel, 1);
    EXPECT_EQ(loaded.data->gameProgressData->tutorialData->_currentStep, 1);

    // Nothing to write before the farm has made its records: quietly skipped.
    platform::Runtime::Reset();
    fs::remove(PersistentData::DataPath());
    platform::LogCapture log;
    CoinManager::AddCoins(5);
    rt.Frame(1 / 60.0f);
    EXPECT_FALSE(fs::exists(PersistentData::DataPath()));
    EXPECT_EQ(log.Count("save:"), 0);
    platform::Runtime::Reset();
    fs::remove_all(pattern);
}

TEST_F(Progress, SaveDataWritesAndNormalisesTheStore) {
    char pattern[] = "/tmp/farmstead-progress-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    platform::DataFolder::SetPath(pattern);
    // 6 of 6 levels with no reward waiting: saving starts the run again at 0 and counts it, so
    // timesCompleted goes from 0 to 1. CheckObjectiveCompleted resets the progress in the same
    // state without counting.
    Goal0().progress = 6;
    CoinManager::SetCoins(777);
    DailyCountDown::SetTimer(HourMinSec(3, 4, 5.5f));
    GameProgress::SaveData();
    EXPECT_EQ(Goal0().progress, 0);
    EXPECT_EQ(Goal0().timesCompleted, 1);
    std::vector<uint8_t> bytes;
    ASSERT_EQ(platform::ReadWholeFile(PersistentData::DataPath(), 1 << 20, &bytes, nullptr),
              platform::ReadStatus::Ok);
    auto loaded = savefile::Decode(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.data->coins, 777);
    EXPECT_EQ(loaded.data->secs, 5);
    EXPECT_EQ((*(*loaded.data->gameProgressData->buildings)[0]->objectives)[0]->timesCompleted, 1);

    platform::Runtime::Reset();
    fs::remove(PersistentData::DataPath());
    GameProgress::SaveData();  // no building list: nothing is written
    EXPECT_FALSE(fs::exists(PersistentData::DataPath()));
    platform::Runtime::Reset();
    fs::remove_all(pattern);
}

}  // namespace
