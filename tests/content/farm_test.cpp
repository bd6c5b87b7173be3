// The farm scene end to end: its opening, the farm tutorial's seven steps, the unlock panels, the
// vehicle upgrade, the level entered through the delivery truck, and coming back from a won or a
// lost level. Levels are played through their shared level UI; a win scores the objective's points
// through the level manager.
#include "farm_fixture.h"

using namespace platform;
using farm_test::FarmTest;

TEST_F(FarmTest, OpensBehindAShortFadeWithFreshRecordsInHierarchyOrder) {
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));
    auto* fade = Widget<Image>("HomeUI/FadeImage");
    ASSERT_TRUE(fade);
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(fade->color.w, 1.0f);
    RunSeconds(0.2f);
    EXPECT_FALSE(fade->gameObject()->activeSelf());

    ASSERT_TRUE(GameProgress::buildingsData);
    const char* names[] = {"WheatField",    "VegetablesFields", "Cows",
                           "CheeseFactory", "AppleFarm",        "ChickenField"};
    ASSERT_EQ(GameProgress::buildingsData->Count(), 6);
    for (int i = 0; i < 6; ++i) {
        const auto& b = (*GameProgress::buildingsData)[i];
        EXPECT_EQ(b->name, names[i]);
        EXPECT_EQ(b->isUnlocked, i == 0) << names[i];
    }
    ASSERT_TRUE(GameProgress::vehiclesData);
    EXPECT_EQ(GameProgress::vehiclesData->Count(), 2);
    // A new game starts the tutorial at step 0 with a fresh record.
    ASSERT_TRUE(GameProgress::tutorialData);
    EXPECT_EQ(GameProgress::tutorialData->_currentStep, 0);
    EXPECT_FALSE(GameProgress::tutorialData->_isFinished);
}

TEST_F(FarmTest, TutorialRunsToItsEndAndNeverShowsAgain) {
    OpenFarm();
    auto* tutorial = rt().FindComponent<HomeTutorial>();
    ASSERT_TRUE(tutorial);
    // Steps 0 and 1 are dismissed by tapping the box; step 2 waits for the wheat field.
    Script("tap TutorialBox\nframes 2\ntap TutorialBox\nwait 1\n");
    EXPECT_EQ(HomeTutorial::StepInStore(), 2);
    // The box lets the touch through now, but only the focused building reacts.
    Script("tap Cows\nwait 0.5\ntap ChickenField\nwait 0.5\n");
    EXPECT_FALSE(Active("UnlockBuildingPanel"));
    EXPECT_TRUE(played().empty());
    Script("tap WheatField\nwait 1.2\nexpect-scene SCE_Level4\n");
    EXPECT_EQ(played(), std::vector<std::string>{"play 4"});
    WinLevelAndReturn();
    EXPECT_EQ(HomeTutorial::StepInStore(), 3);

    // Step 3: the wheat panel's play button opens the locked delivery level; buying it (50 coins)
    // starts it through the truck.
    const int coins = CoinManager::numCoins;
    Script("tap WheatField/PlayLevelButton\nframes 2\nexpect-active UnlockLevelPanel\n");
    EXPECT_EQ(Widget<Text>("UnlockLevelPanel/BuyButton/Label")->text, "50");
    Script("tap UnlockLevelPanel/BuyButton\nwait 5\nexpect-scene SCE_Level1\n");
    EXPECT_EQ(CoinManager::numCoins, coins - 50);
    EXPECT_EQ(played().back(), "transition DeliveryTruck");
    WinLevelAndReturn();
    EXPECT_EQ(HomeTutorial::StepInStore(), 4);

    // Step 4: the run is over: the bar fills and empties, the run restarts in the store and the
    // play button shows the cash picture.
    RunSeconds(2.5f);
    EXPECT_EQ(GameProgress::GetObjective("Wheat")->progress, 0);
    EXPECT_TRUE(GameProgress::GetObjective("Wheat")->hasRewardToClaim);
    EXPECT_EQ(Widget<Image>("WheatField/ActionImage")->picture, PictureRegistry::Find("FarmCash"));
    EXPECT_FALSE(Active("WheatField/Plot0"));
    const int beforeReward = CoinManager::numCoins;
    Script("tap WheatField/PlayLevelButton\nwait 1.5\n");
    EXPECT_EQ(CoinManager::numCoins, beforeReward + 100);
    EXPECT_EQ(HomeTutorial::StepInStore(), 5);
    EXPECT_EQ(GameProgress::GetObjective("Wheat")->timesCompleted, 1);
    // The field grows one plot per completed run.
    EXPECT_TRUE(Active("WheatField/Plot0"));
    EXPECT_FALSE(Active("WheatField/Plot1"));

    // Step 5: buy the vegetable fields (150 coins); their first level starts at once.
    Script(
        "tap VegetablesFields/UnlockBuildingButton\nframes 2\nexpect-active UnlockBuildingPanel\n");
    EXPECT_EQ(Widget<Text>("UnlockBuildingPanel/Title")->text, "Expand Vegetable fields");
    const int beforeBuy = CoinManager::numCoins;
    Script("tap UnlockBuildingPanel/BuyButton\nwait 1.2\nexpect-scene SCE_Level5\n");
    EXPECT_EQ(CoinManager::numCoins, beforeBuy - 150);
    EXPECT_TRUE(GameProgress::GetBuilding("VegetablesFields")->isUnlocked);
    WinLevelAndReturn();
    EXPECT_EQ(HomeTutorial::StepInStore(), 6);

    // Step 6: upgrade the delivery truck (50 coins): the tutorial is finished.
    const int beforeUpgrade = CoinManager::numCoins;
    Script("tap DeliveryTruck/UpgradeButton\nwait 1.2\n");
    EXPECT_EQ(CoinManager::numCoins, beforeUpgrade - 50);
    EXPECT_EQ(GameProgress::GetVehicle("DeliveryTruck")->upgradeLevel, 1);
    EXPECT_EQ(HomeTutorial::StepInStore(), 7);
    EXPECT_TRUE(HomeTutorial::FinishedInStore());
    EXPECT_FALSE(Active("HomeTutorial"));
    auto* home = rt().FindComponent<HomeUIManager>();
    ASSERT_TRUE(home);
    EXPECT_TRUE(home->canUseUI);

    // After a restart from the save the tutorial stays away and every building reacts.
    const int coinsAtQuit = CoinManager::numCoins;
    rt().AppQuit();
    Restart();
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Boot"));
    RunSeconds(1.5f);
    EXPECT_EQ(rt().activeScene(), "SCE_Home");
    EXPECT_TRUE(HomeTutorial::FinishedInStore());
    EXPECT_FALSE(Active("HomeTutorial"));
    EXPECT_EQ(CoinManager::numCoins, coinsAtQuit);
    EXPECT_EQ(GameProgress::GetVehicle("DeliveryTruck")->upgradeLevel, 1);
    EXPECT_TRUE(GameProgress::GetBuilding("VegetablesFields")->isUnlocked);
    EXPECT_EQ(GameProgress::GetObjective("Vegetables")->progress, 1);
    EXPECT_EQ(GameProgress::GetObjective("Wheat")->timesCompleted, 1);
    EXPECT_TRUE(Active("WheatField/Plot0"));
    EXPECT_EQ(Widget<Text>("DeliveryTruck/UpgradePanel/Price")->text, "100");
    Script("tap Cows\nframes 2\nexpect-active UnlockBuildingPanel\n");
}

TEST_F(FarmTest, UnlockBuildingPanelShowsPriceOrComingSoon) {
    struct Case {
        const char* building;
        int coins;
        const char* title;
        bool pressable;
    };
    const Case cases[] = {
        {"Cows", 200, "Expand Cow pasture", true},
        {"CheeseFactory", 100, "Expand Cheese factory", false},
        {"ChickenField", 1000, "Coming soon!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.building);
        TutorialDone();
        CoinManager::SetCoins(c.coins);
        OpenFarm();
        Script(std::string("tap ") + c.building +
               "\nframes 2\nexpect-active UnlockBuildingPanel\n");
        EXPECT_EQ(Widget<Text>("UnlockBuildingPanel/Title")->text, c.title);
        EXPECT_EQ(Widget<Button>("UnlockBuildingPanel/BuyButton")->interactable, c.pressable);
        if (c.pressable) {
            EXPECT_EQ(Widget<Text>("UnlockBuildingPanel/BuyButton/Label")->text, "150");
        }
        // The close control closes it; then the farm takes taps again.
        Script(
            "tap UnlockBuildingPanel/CloseButton\nframes 2\nexpect-inactive UnlockBuildingPanel\n");
        Restart();
    }
}

TEST_F(FarmTest, BuyingABuildingPaysAndStartsItsFirstLevel) {
    TutorialDone();
    CoinManager::SetCoins(200);
    OpenFarm();
    Script("tap Cows\nframes 2\ntap UnlockBuildingPanel/BuyButton\nwait 1.2\n");
    EXPECT_EQ(CoinManager::numCoins, 50);
    EXPECT_TRUE(GameProgress::GetBuilding("Cows")->isUnlocked);
    EXPECT_EQ(played(), std::vector<std::string>{"play 2"});
    EXPECT_EQ(rt().activeScene(), "SCE_Level2");
    EXPECT_EQ(GameProgress::LastObjectivePlayedData, GameProgress::GetObjective("Milk"));
}

TEST_F(FarmTest, VehicleUpgradeCostsMoreEachLevelAndHidesAtTheLast) {
    TutorialDone();
    CoinManager::SetCoins(40);
    OpenFarm();
    auto* price = Widget<Text>("DeliveryTruck/UpgradePanel/Price");
    ASSERT_TRUE(price);
    EXPECT_EQ(price->text, "50");
    // Too few coins: the press changes nothing.
    Script("tap DeliveryTruck/UpgradeButton\nframes 2\n");
    EXPECT_EQ(GameProgress::GetVehicle("DeliveryTruck")->upgradeLevel, 0);
    EXPECT_EQ(CoinManager::numCoins, 40);

    CoinManager::SetCoins(170);
    Script("tap DeliveryTruck/UpgradeButton\nframes 2\n");
    EXPECT_EQ(GameProgress::GetVehicle("DeliveryTruck")->upgradeLevel, 1);
    EXPECT_EQ(CoinManager::numCoins, 120);
    EXPECT_EQ(price->text, "100");
    Script("tap DeliveryTruck/UpgradeButton\nframes 2\n");
    EXPECT_EQ(GameProgress::GetVehicle("DeliveryTruck")->upgradeLevel, 2);
    EXPECT_EQ(CoinManager::numCoins, 20);
    // Three looks: level 2 is the last, so the panel hides.
    EXPECT_FALSE(Active("DeliveryTruck/UpgradePanel"));
    // The harvest machine was left alone.
    EXPECT_EQ(GameProgress::GetVehicle("HarvestMachine")->upgradeLevel, 0);
}

TEST_F(FarmTest, DeliveryLevelIsEnteredThroughTheTruck) {
    TutorialDone();
    OpenFarm();
    auto wheat = GameProgress::GetObjective("Wheat");
    wheat->progress = 1;
    wheat->maxLevelUnlocked = 1;
    OpenFarm();
    Script("tap WheatField/PlayLevelButton\nframes 1\n");
    EXPECT_EQ(played(), (std::vector<std::string>{"play 1", "transition DeliveryTruck"}));
    // Panels and upgrade UIs hide at once; the fade waits for the camera's flight (0.45 s) and
    // the truck's departure (1 s spin and hop, 0.15 s nudge, 1 s drive).
    EXPECT_FALSE(Active("WheatField/ObjectivePanel"));
    EXPECT_FALSE(Active("DeliveryTruck/UpgradeUI"));
    EXPECT_FALSE(Active("HarvestMachine/UpgradeUI"));
    EXPECT_FALSE(Active("CheeseFactory/ObjectivePanel"));
    RunSeconds(2.4f);
    EXPECT_FALSE(Active("HomeUI/FadeImage"));
    EXPECT_FALSE(GameProgress::LastObjectivePlayedData);
    RunSeconds(0.4f);
    // The fade runs; the objective is recorded before it ends.
    EXPECT_TRUE(Active("HomeUI/FadeImage"));
    EXPECT_EQ(GameProgress::LastObjectivePlayedData, wheat);
    EXPECT_EQ(rt().activeScene(), "SCE_Home");
    RunSeconds(1.0f);
    EXPECT_EQ(rt().activeScene(), "SCE_Level1");
    EXPECT_EQ(LevelManager::currentLevel, 1);
}

TEST_F(FarmTest, ReturningAfterAWinAnimatesOnlyThatBuildingsPanel) {
    TutorialDone();
    CoinManager::SetCoins(500);
    OpenFarm();
    Script("tap CheeseFactory\nframes 2\ntap UnlockBuildingPanel/BuyButton\nwait 1.2\n");
    ASSERT_EQ(rt().activeScene(), "SCE_Level3");
    // Mix the Cheese won with five steady circles, the plain reward taken.
    std::string play = "wait 1\ntap PlayButton\n";
    for (int i = 0; i < 5; ++i) play += "circle 1.1\nwait 2.2\n";
    Script(play +
           "wait 3.5\nexpect-active WinLevelPanel\ntap NoThanksButton\nwait 3\n"
           "expect-scene SCE_Home\n");
    RunSeconds(1.5f);
    // Only the cheese factory's panel moves its bar from 0 towards 1; the wheat field's stays as it
    // is.
    auto* cheese = Find("CheeseFactory")->GetComponentInChildren<ObjectiveInfoUI>();
    auto* wheatPanel = Find("WheatField")->GetComponentInChildren<ObjectiveInfoUI>();
    ASSERT_TRUE(cheese && wheatPanel);
    EXPECT_FLOAT_EQ(cheese->progressSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(wheatPanel->progressSlider->value(), 0.0f);
    EXPECT_EQ(GameProgress::GetObjective("Cheese")->progress, 1);
}

TEST_F(FarmTest, ALostLevelLeavesTheObjectiveAsItWas) {
    TutorialDone();
    OpenFarm();
    Script("tap WheatField\nwait 1.2\nexpect-scene SCE_Level4\n");
    Script("tap PlayButton\n");
    LoseLevel();
    Script(
        "wait 2.5\nexpect-active LooseLevelPanel\ntap HomeButton\nwait 1.5\n"
        "expect-scene SCE_Home\n");
    RunSeconds(1.5f);
    EXPECT_EQ(GameProgress::GetObjective("Wheat")->progress, 0);
    auto* panel = Find("WheatField")->GetComponentInChildren<ObjectiveInfoUI>();
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(panel->progressSlider->value(), 0.0f);
    // A fresh objective: a tap on the building starts its first level again.
    Script("tap WheatField\nwait 1.2\nexpect-scene SCE_Level4\n");
}

TEST_F(FarmTest, UpgradeArrowBobsAboutWhereItStands) {
    TutorialDone();
    OpenFarm();
    SceneObject* arrow = Find("DeliveryTruck/UpgradePanel/UpgradeImage", true);
    SceneObject* panel = Find("DeliveryTruck/UpgradePanel", true);
    ASSERT_TRUE(arrow && panel);
    // Over two showings of the panel the picture stays within one 5-unit bob.
    float low = 1e9f, high = -1e9f;
    for (int show = 0; show < 2; ++show) {
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            const float y = arrow->transform().localPosition().y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        panel->SetActive(false);
        Frames(7);
        panel->SetActive(true);
    }
    EXPECT_LE(high - low, 5.01f);
    EXPECT_GE(high - low, 4.0f);
}

TEST_F(FarmTest, ATapOnTheTutorialBoxDuringItsFadeInIsIgnored) {
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));
    RunSeconds(0.3f);
    Script("tap TutorialBox\nframes 2\n");
    RunSeconds(1.2f);
    EXPECT_EQ(HomeTutorial::StepInStore(), 0);
    // Shown: now a tap moves it on.
    Script("tap TutorialBox\nframes 2\n");
    EXPECT_EQ(HomeTutorial::StepInStore(), 1);
}

TEST_F(FarmTest, AnOlderSaveWithoutABuildingOrVehicleGetsFreshRecordsForThem) {
    TutorialDone();
    OpenFarm();
    // The save knew neither the cows nor the harvest machine, and holds a building the farm no
    // longer has.
    auto& buildings = *GameProgress::buildingsData;
    buildings.RemoveAt(2);  // Cows
    buildings.Add(std::make_shared<HomeBuildingData>("OldBarn", true,
                                                     std::make_shared<GameplayObjectiveList>()));
    GameProgress::vehiclesData->RemoveAt(1);  // HarvestMachine
    ASSERT_FALSE(GameProgress::GetBuilding("Cows"));
    ASSERT_FALSE(GameProgress::GetVehicle("HarvestMachine"));
    CoinManager::SetCoins(500);
    OpenFarm();

    const char* names[] = {"WheatField", "VegetablesFields", "Cows",   "CheeseFactory",
                           "AppleFarm",  "ChickenField",     "OldBarn"};
    ASSERT_EQ(buildings.Count(), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(buildings[i]->name, names[i]);
    ASSERT_TRUE(GameProgress::GetVehicle("HarvestMachine"));
    EXPECT_EQ(GameProgress::vehiclesData->Count(), 2);

    // Buying the cows now unlocks them and starts their level.
    Script("tap Cows\nframes 2\ntap UnlockBuildingPanel/BuyButton\nframes 2\n");
    EXPECT_TRUE(GameProgress::GetBuilding("Cows")->isUnlocked);
    EXPECT_EQ(played(), std::vector<std::string>{"play 2"});
}

TEST_F(FarmTest, AtZeroTheDailyGiftPaysFiftyCoinsAndStartsANewDay) {
    TutorialDone();
    CoinManager::SetCoins(300);
    DailyCountDown::SetTimer(HourMinSec(0, 0, 3));  // three seconds of the day left
    OpenFarm();
    auto* gift = Widget<Image>("DailyGift");
    ASSERT_TRUE(gift);
    EXPECT_FLOAT_EQ(gift->alpha(), 0.0f);
    Script("tap DailyGift\nframes 2\n");  // nothing waits yet
    EXPECT_EQ(CoinManager::numCoins, 300);
    RunSeconds(1.6f);
    EXPECT_FLOAT_EQ(gift->alpha(), 1.0f);
    EXPECT_EQ(Widget<Text>("DailyReward/Time")->text, "00:00:00");

    Script("tap DailyGift\nframes 2\n");
    EXPECT_EQ(CoinManager::numCoins, 350);                      // credited (and saved) at once...
    EXPECT_EQ(Widget<Text>("CoinDisplay/Coins")->text, "300");  // ...counted in as coins land
    EXPECT_TRUE(Active("DailyGiftCoinFlight"));
    Script("wait 0.4\n");
    EXPECT_FLOAT_EQ(gift->alpha(), 0.0f);  // shrunk away
    EXPECT_EQ(Widget<Text>("DailyReward/Time")->text, "23:59:59");
    Script("tap DailyGift\nwait 1.7\n");  // gone: a second tap pays nothing
    EXPECT_EQ(CoinManager::numCoins, 350);
    EXPECT_EQ(Widget<Text>("CoinDisplay/Coins")->text, "350");
    EXPECT_FALSE(Active("DailyGiftCoinFlight"));

    // The new day is saved as any countdown; read back, it runs on and shows no gift.
    Script("pause\n");
    PersistentData::InitialData.reset();
    PersistentData::LoadData();
    ASSERT_TRUE(PersistentData::InitialData);
    EXPECT_EQ(PersistentData::InitialData->hours, 23);
    EXPECT_EQ(PersistentData::InitialData->mins, 59);
    EXPECT_EQ(PersistentData::InitialData->coins, 350);
    DailyCountDown::SetTimer(HourMinSec(23, 59, 57));
    OpenFarm();
    EXPECT_FLOAT_EQ(Widget<Image>("DailyGift")->alpha(), 0.0f);
    EXPECT_EQ(Widget<Text>("DailyReward/Time")->text, "23:59:55");
}

TEST_F(FarmTest, ADailyGiftSavedAsWaitingIsThereAfterARestart) {
    TutorialDone();
    DailyCountDown::SetTimer(HourMinSec(0, 0, 0));  // the saved zero: a gift waits
    OpenFarm();
    EXPECT_FLOAT_EQ(Widget<Image>("DailyGift")->alpha(), 1.0f);
    const int coins = CoinManager::numCoins;
    Script("tap DailyGift\nframes 2\n");
    EXPECT_EQ(CoinManager::numCoins, coins + 50);
}
