// The farm scene end to end: its opening, the farm tutorial's seven steps, the unlock panels, the
// vehicle upgrade and the level entered through the delivery truck. Level scenes are reached as
// they stand; a won level is played out by what the win panel does to the progress store.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/build_list.h"
#include "core/coins/coin_balance.h"
#include "core/daily/daily_timer.h"
#include "core/level/level_manager.h"
#include "core/save/game_progress.h"
#include "core/save/persistent_data.h"
#include "farm/home_ui_manager.h"
#include "farm/home_vehicle.h"
#include "farm/objective_info_ui.h"
#include "input/tap_detector.h"
#include "platform/automation/runner.h"
#include "platform/data_folder.h"
#include "platform/runtime.h"
#include "platform/services/fake_ads.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "support/runtime_fixture.h"
#include "tutorial/home_tutorial.h"

using namespace platform;

namespace {
class FarmTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("farmstead-farm-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        DataFolder::SetPath(dir_.string());
        ResetStores();
        content::RegisterScenes();
        HomeUIManager::OnPlayLevel.Subscribe(&NotePlayLevel);
        HomeUIManager::OnCameraTransitionToNextLevelStart.Subscribe(&NoteTransition);
        played().clear();
        ads_ = std::make_shared<FakeAdNetwork>();  // no ad ever loads: no interstitial
        AdNetwork::Use(ads_);
    }
    void TearDown() override {
        HomeUIManager::OnPlayLevel.Unsubscribe(&NotePlayLevel);
        HomeUIManager::OnCameraTransitionToNextLevelStart.Unsubscribe(&NoteTransition);
        RuntimeTest::TearDown();
        AdNetwork::Use(nullptr);
        std::filesystem::remove_all(dir_);
    }
    static void ResetStores() {
        GameProgress::ResetForTests();
        PersistentData::ResetForTests();
        CoinManager::ResetForTests();
        DailyCountDown::ResetForTests();
        TapDetector::enabled = true;  // process-wide, switched off while a sale panel is open
    }
    static std::vector<std::string>& played() {
        static std::vector<std::string> list;
        return list;
    }
    static void NotePlayLevel(std::string id) { played().push_back("play " + id); }
    static void NoteTransition(std::string target) { played().push_back("transition " + target); }

    // Runs script lines through the automation runner; fails the test on a failed step.
    static void Script(const std::string& text) {
        automation::ParseResult parsed = automation::ParseScript(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        automation::Runner runner;
        automation::RunResult result = runner.Run(parsed.steps);
        ASSERT_EQ(result.exitCode, 0) << result.message;
    }
    // Opens the farm and lets it take its first frames (fresh records, the tutorial's fade-in).
    void OpenFarm() {
        ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));
        RunSeconds(1.5f);
    }
    // A finished tutorial, so the farm UI is free.
    static void TutorialDone() {
        GameProgress::LoadTutorialData(std::make_shared<TutorialData>(7, true));
    }
    // Plays the stand-in level to a win through its level UI, takes the plain reward and comes
    // back to the farm.
    void WinLevelAndReturn() {
        Script(
            "tap PlayButton\ntap StandInWinButton\nwait 4\nexpect-active WinLevelPanel\n"
            "tap NoThanksButton\nwait 3\nexpect-scene SCE_Home\n");
        RunSeconds(1.5f);
    }
    static SceneObject* Find(const std::string& path, bool includeInactive = false) {
        return Runtime::Get().Find(path, includeInactive);
    }
    template <class T>
    static T* Widget(const std::string& path) {
        SceneObject* o = Find(path, true);
        return o ? o->GetComponent<T>() : nullptr;
    }
    static bool Active(const std::string& path) {
        SceneObject* o = Find(path, true);
        return o && o->activeInHierarchy();
    }

    std::filesystem::path dir_;
    std::shared_ptr<FakeAdNetwork> ads_;
};
}  // namespace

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
    EXPECT_EQ(Widget<Text>("UnlockBuildingPanel/Title")->text, "Expand VegetablesFields");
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
    rt().AppQuit();
    Runtime::Reset();
    ResetStores();
    content::RegisterScenes();
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Boot"));
    RunSeconds(1.5f);
    EXPECT_EQ(rt().activeScene(), "SCE_Home");
    EXPECT_TRUE(HomeTutorial::FinishedInStore());
    EXPECT_FALSE(Active("HomeTutorial"));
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
        {"Cows", 200, "Expand Cows", true},
        {"CheeseFactory", 100, "Expand CheeseFactory", false},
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
        Runtime::Reset();
        ResetStores();
        content::RegisterScenes();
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
    WinLevelAndReturn();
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
    Script(
        "tap PlayButton\ntap StandInLoseButton\nwait 2.5\nexpect-active LooseLevelPanel\n"
        "tap HomeButton\nwait 1.5\nexpect-scene SCE_Home\n");
    RunSeconds(1.5f);
    EXPECT_EQ(GameProgress::GetObjective("Wheat")->progress, 0);
    auto* panel = Find("WheatField")->GetComponentInChildren<ObjectiveInfoUI>();
    ASSERT_TRUE(panel);
    EXPECT_FLOAT_EQ(panel->progressSlider->value(), 0.0f);
    // A fresh objective: a tap on the building starts its first level again.
    Script("tap WheatField\nwait 1.2\nexpect-scene SCE_Level4\n");
}
