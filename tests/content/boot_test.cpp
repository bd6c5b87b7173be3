/*
 * Starts the game from its boot scene in an empty data folder and checks what reaches the farm
 * scene: default values on a first start, saved ones on a later start. Coins, countdown and
 * building records are static state, so the second test must reset the runtime between its two
 * starts to prove that the values came from disk. Quitting is the step that leaves the save file
 * behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "content/build_list.h"
#include "core/coins/coin_balance.h"
#include "core/daily/daily_timer.h"
#include "core/save/game_progress.h"
#include "core/save/persistent_data.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "support/runtime_fixture.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {
class BootTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        dir_ = testing_support::FreshTestFolder("farmstead-boot");
        DataFolder::SetPath(dir_.string());
        content::RegisterScenes();
    }
    void TearDown() override {
        // The runtime is torn down while its data folder still exists; only then is the folder
        // removed.
        RuntimeTest::TearDown();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};
}  // namespace

TEST_F(BootTest, FirstStartWarnsOpensTheFarmAndSavesOnQuit) {
    EXPECT_EQ(rt().sceneCount(), 8);
    LogCapture log;
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Boot"));
    Frames(1);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "No data exists, using default parameters in project"));
    EXPECT_EQ(rt().activeScene(), "SCE_Home");
    EXPECT_EQ(CoinManager::numCoins, 300);
    // The farm's countdown has started from 23:59:59 (it counts while the farm runs).
    EXPECT_EQ(std::floor(DailyCountDown::timer.hour), 23);
    EXPECT_NEAR(DailyCountDown::timer.secs, 59, 0.1);
    // The farm manager builds fresh records on the farm's first frame.
    Frames(1);
    ASSERT_TRUE(GameProgress::buildingsData);
    EXPECT_EQ(GameProgress::buildingsData->Count(), 6);
    rt().AppQuit();
    EXPECT_TRUE(std::filesystem::exists(dir_ / "save.dat"));
}

TEST_F(BootTest, StartWithASaveHandsItsValuesOver) {
    rt().LoadSceneNow("SCE_Boot");
    // The first frame opens the farm and the second builds the building records, which must exist
    // before one is unlocked.
    Frames(2);
    GameProgress::UnlockNewBuilding("Cows");
    CoinManager::SetCoins(1234);
    DailyCountDown::SetTimer(HourMinSec(5, 6, 7.9f));
    rt().AppQuit();

    // The data folder path is not set again here, so the second start relies on it outlasting the
    // reset.
    Runtime::Reset();
    content::RegisterScenes();
    LogCapture log;
    rt().LoadSceneNow("SCE_Boot");
    Frames(1);
    EXPECT_FALSE(log.Contains("No data exists"));
    EXPECT_EQ(rt().activeScene(), "SCE_Home");
    EXPECT_EQ(CoinManager::numCoins, 1234);
    EXPECT_EQ(std::floor(DailyCountDown::timer.hour), 5);
    EXPECT_EQ(std::floor(DailyCountDown::timer.mins), 6);
    // Seconds come back whole: 7.9 was set, yet only 6.9 to 7.1 passes.
    EXPECT_NEAR(DailyCountDown::timer.secs, 7, 0.1);
    ASSERT_TRUE(GameProgress::GetBuilding("Cows"));
    EXPECT_TRUE(GameProgress::GetBuilding("Cows")->isUnlocked);
}
