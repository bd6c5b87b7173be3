// Progress reaches the save file the frame it changes: a tutorial step, a purchase, an upgrade, a
// collected reward, the daily gift and a won level are on storage before any pause or quit.
#include <gtest/gtest.h>

#include "content/farm_fixture.h"
#include "platform/atomic_file.h"
#include "core/save/save_graph.h"
#include "platform/serial/nrbf_reader.h"

namespace farm_test {
namespace {

class SaveMoments : public FarmTest {
  protected:
    // What the save file holds now, read back from storage without touching the stores.
    std::shared_ptr<GameData> OnDisk() const {
        std::vector<uint8_t> bytes;
        if (platform::ReadWholeFile((dir_ / "save.dat").string(),
                                    platform::nrbf::Limits{}.maxInputBytes, &bytes,
                                    nullptr) != platform::ReadStatus::Ok)
            return nullptr;
        savefile::Loaded loaded = savefile::Decode(bytes);
        return loaded ? loaded.data : nullptr;
    }
    static std::shared_ptr<GameplayObjectiveData> Objective(const GameData& data, int building,
                                                            int index = 0) {
        return (*(*data.gameProgressData->buildings)[building]->objectives)[index];
    }
};

TEST_F(SaveMoments, EveryProgressChangeOnTheFarmIsOnStorageTheSameFrame) {
    // A new farm writes nothing until the player does something.
    OpenFarm();
    EXPECT_FALSE(OnDisk());
    EXPECT_EQ(GameProgress::SavesWritten(), 0);

    // A tutorial step.
    Script("tap TutorialBox\nframes 1\n");
    auto saved = OnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->gameProgressData->tutorialData->_currentStep, 1);

    // A purchase of a building: the coins and the building together.
    Restart();
    TutorialDone();
    CoinManager::SetCoins(200);
    OpenFarm();
    Script("tap Cows\nframes 2\ntap UnlockBuildingPanel/BuyButton\n");
    saved = OnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coins, 50);
    EXPECT_TRUE((*saved->gameProgressData->buildings)[2]->isUnlocked);

    // An upgrade.
    Restart();
    TutorialDone();
    CoinManager::SetCoins(170);
    OpenFarm();
    Script("tap DeliveryTruck/UpgradeButton\n");
    saved = OnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coins, 120);
    EXPECT_EQ((*saved->gameProgressData->vehicles)[0]->upgradeLevel, 1);

    // A collected reward: the coins and one more completed run.
    Restart();
    TutorialDone();
    OpenFarm();
    GameProgress::GetObjective("Wheat")->hasRewardToClaim = true;
    OpenFarm();
    const int coins = CoinManager::numCoins;
    Script("tap WheatField/PlayLevelButton\n");
    saved = OnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coins, coins + 100);
    EXPECT_FALSE(Objective(*saved, 0)->hasRewardToClaim);
    EXPECT_EQ(Objective(*saved, 0)->timesCompleted, 1);

    // The daily gift: its coins and the new day.
    Restart();
    TutorialDone();
    DailyCountDown::SetTimer(HourMinSec(0, 0, 0));
    OpenFarm();
    const int giftBefore = CoinManager::numCoins;
    Script("tap DailyGift\n");
    saved = OnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coins, giftBefore + 50);
    EXPECT_EQ(saved->hours, 23);
}

TEST_F(SaveMoments, AWinIsSavedWithItsRewardOwedBeforeThePanelShowsAndPaidOnce) {
    TutorialDone();
    CoinManager::SetCoins(300);
    OpenFarm();
    Script("tap WheatField\nwait 1.2\nexpect-scene SCE_Level4\ntap PlayButton\n");
    ScoreObjective();
    // The level is won once its progress bar has filled (0.3 s): the objective's next level and
    // the plain reward are saved then, while the running balance waits for the panel's choice.
    RunSeconds(0.35f);
    auto saved = OnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(Objective(*saved, 0)->progress, 1);
    EXPECT_EQ(saved->coins, 320);
    EXPECT_EQ(CoinManager::numCoins, 300);
    EXPECT_FALSE(Active("WinLevelPanel"));

    // The game is closed before the panel: the next start has the win and its coins, once.
    rt().AppQuit();
    Restart();
    PersistentData::LoadData();
    ASSERT_TRUE(PersistentData::isDataLoaded);
    EXPECT_EQ(PersistentData::InitialData->coins, 320);
    EXPECT_EQ(Objective(*PersistentData::InitialData, 0)->progress, 1);

    // Played to the end instead, the reward is credited and not owed again.
    Restart();
    TutorialDone();
    CoinManager::SetCoins(300);
    OpenFarm();
    Script("tap WheatField\nwait 1.2\ntap PlayButton\n");
    ScoreObjective();
    Script("wait 4\ntap NoThanksButton\nwait 3\nexpect-scene SCE_Home\n");
    EXPECT_EQ(CoinManager::numCoins, 320);
    EXPECT_EQ(OnDisk()->coins, 320);
    EXPECT_EQ(Objective(*OnDisk(), 0)->progress, 1);
}

}  // namespace
}  // namespace farm_test
