// The farm UI on the farm scene: what each objective panel shows and what its button does, the
// unlock-level panel's price and tutorial rule, taps and navigation while the sale panel is
// open, and the farm tutorial's resume, end and box behaviour.
#include "farm/scroll_and_pinch.h"
#include "farm/unlock_level_panel.h"
#include "farm_fixture.h"
#include "platform/camera.h"
#include "platform/media/mesh_renderer.h"
#include "platform/screen.h"
#include "platform/ui/picture.h"
#include "platform/ui/rect_transform.h"
#include "shared/texts/texts.h"

using namespace platform;
using farm_test::FarmTest;

namespace {
class FarmUI : public FarmTest {
  protected:
    // Opens the farm once for its fresh records, lets `change` edit the store, then opens the
    // farm again so the buildings copy the edited records.
    template <class F>
    void OpenFarmWith(F change) {
        OpenFarm();
        change();
        OpenFarm();
    }
    static void SetObjective(const std::string& name, int progress, int maxLevelUnlocked,
                             bool reward, int timesCompleted = 0) {
        auto o = GameProgress::GetObjective(name);
        o->progress = progress;
        o->maxLevelUnlocked = maxLevelUnlocked;
        o->hasRewardToClaim = reward;
        o->timesCompleted = timesCompleted;
    }
};
}  // namespace

TEST_F(FarmUI, ObjectivePanelShowsItsObjectivesState) {
    struct Case {
        const char* name;
        const char* building;
        const char* objective;
        int progress, maxLevelUnlocked;
        bool reward;
        int timesCompleted;
        bool owned;
        // What shows: the play button (with its picture and whether the lock covers it), the
        // level text, the unlock-building button.
        bool play;
        const char* picture;
        bool locked;
        const char* levelText;
        bool unlockButton;
    };
    const Case cases[] = {
        {"fresh", "WheatField", "Wheat", 0, 0, false, 0, true, false, "", false, "Level 1", false},
        {"locked delivery", "WheatField", "Wheat", 1, 0, false, 0, true, true, "FarmLevel1", true,
         "Level 1", false},
        {"open delivery", "WheatField", "Wheat", 1, 1, false, 0, true, true, "FarmLevel1", false,
         "Level 1", false},
        {"reward", "WheatField", "Wheat", 0, 1, true, 3, true, true, "FarmCash", false, "Level 4",
         false},
        {"unowned", "VegetablesFields", "Vegetables", 0, 0, false, 0, false, false, "", false, "",
         true},
        {"coming soon", "ChickenField", "Chickens", 0, 0, false, 0, true, false, "", false, "",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialDone();
        OpenFarmWith([&] {
            SetObjective(c.objective, c.progress, c.maxLevelUnlocked, c.reward, c.timesCompleted);
            GameProgress::GetBuilding(c.building)->isUnlocked = c.owned;
        });
        const std::string b = c.building;
        EXPECT_EQ(Active(b + "/PlayLevelButton"), c.play);
        EXPECT_EQ(Active(b + "/UnlockBuildingButton"), c.unlockButton);
        EXPECT_EQ(Active(b + "/LevelText"), std::string(c.levelText) != "");
        // The bar shows a run under way only.
        EXPECT_EQ(Active(b + "/ProgressGroup"), std::string(c.levelText) != "" && c.progress > 0);
        if (c.play) {
            EXPECT_EQ(Widget<Image>(b + "/ActionImage")->picture, PictureRegistry::Find(c.picture));
            EXPECT_FLOAT_EQ(Widget<Image>(b + "/Lock")->color.w, c.locked ? 1.0f : 0.0f);
        }
        if (*c.levelText) {
            EXPECT_EQ(Widget<Text>(b + "/LevelText")->text, c.levelText);
        }
        Restart();
    }
}

TEST_F(FarmUI, PlayButtonBuysOpensOrCollects) {
    // Locked: the unlock-level panel opens with the level's picture and price.
    TutorialDone();
    OpenFarmWith([] { SetObjective("Wheat", 1, 0, false); });
    Script("tap WheatField/PlayLevelButton\nframes 2\nexpect-active UnlockLevelPanel\n");
    EXPECT_EQ(Widget<Image>("UnlockLevelPanel/LevelImage")->picture,
              PictureRegistry::Find("FarmLevel1"));
    EXPECT_TRUE(played().empty());
    Script("tap UnlockLevelPanel/CloseButton\nframes 2\nexpect-inactive UnlockLevelPanel\n");

    // Reward waiting: the press pays the panel's coins and hides the button.
    SetObjective("Wheat", 0, 1, true);
    OpenFarm();
    const int coins = CoinManager::numCoins;
    Script("tap WheatField/PlayLevelButton\nframes 2\n");
    EXPECT_EQ(CoinManager::numCoins, coins + 100);
    EXPECT_FALSE(GameProgress::GetObjective("Wheat")->hasRewardToClaim);
    EXPECT_FALSE(Active("WheatField/PlayLevelButton"));
    EXPECT_TRUE(played().empty());
}

TEST_F(FarmUI, BuildingTapStartsOnlyAFreshObjective) {
    struct Case {
        int progress;
        bool reward;
        bool starts;
    };
    const Case cases[] = {{0, false, true}, {1, false, false}, {0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress * 10 + c.reward);
        played().clear();
        TutorialDone();
        OpenFarmWith([&] { SetObjective("Wheat", c.progress, 1, c.reward); });
        Script("tap WheatField\nframes 1\n");
        EXPECT_EQ(played().size(), c.starts ? 1u : 0u);
        // A level without a transition fades out at once and loads after the 1 s fade.
        if (c.starts) {
            EXPECT_TRUE(Active("HomeUI/FadeImage"));
            EXPECT_EQ(GameProgress::LastObjectivePlayedData, GameProgress::GetObjective("Wheat"));
            RunSeconds(0.9f);
            EXPECT_EQ(rt().activeScene(), "SCE_Home");
            RunSeconds(0.2f);
            EXPECT_EQ(rt().activeScene(), "SCE_Level4");
        }
        Restart();
    }
}

TEST_F(FarmUI, UnlockLevelBuysWithCoinsAndOnlyAtTutorialStepThree) {
    struct Case {
        int step;
        bool finished;
        int coins;
        bool buys;
    };
    const Case cases[] = {
        {7, true, 60, true}, {7, true, 40, false}, {2, false, 60, false}, {3, false, 60, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step * 1000 + c.coins);
        played().clear();
        GameProgress::LoadTutorialData(std::make_shared<TutorialData>(c.step, c.finished));
        CoinManager::SetCoins(c.coins);
        OpenFarmWith([] { SetObjective("Wheat", 1, 0, false); });
        Script("tap WheatField/PlayLevelButton\nframes 2\nexpect-active UnlockLevelPanel\n");
        EXPECT_EQ(Widget<Button>("UnlockLevelPanel/BuyButton")->interactable, c.coins >= 50);
        // Pressed from code too, so a press that the button would refuse is tried as well.
        Widget<UnlockLevelPanel>("UnlockLevelPanel")->BuyLevel();
        Frames(1);
        EXPECT_EQ(CoinManager::numCoins, c.buys ? c.coins - 50 : c.coins);
        EXPECT_EQ(GameProgress::GetObjective("Wheat")->maxLevelUnlocked, c.buys ? 1 : 0);
        EXPECT_EQ(played(), c.buys
                                ? (std::vector<std::string>{"play 1", "transition DeliveryTruck"})
                                : std::vector<std::string>{});
        Restart();
    }
}

TEST_F(FarmUI, TapsAndNavigationAreOffWhileTheSalePanelIsOpen) {
    TutorialDone();
    OpenFarm();
    auto* nav = rt().FindComponent<ScrollAndPinch>();
    ASSERT_TRUE(nav);
    EXPECT_TRUE(nav->enabled);
    Script("tap Cows\nframes 2\nexpect-active UnlockBuildingPanel\n");
    EXPECT_FALSE(TapDetector::enabled);
    EXPECT_FALSE(nav->enabled);
    // A tap on another building does nothing while the panel is open.
    Script("tap-at 0.5 0.95\nframes 2\n");
    EXPECT_EQ(Widget<Text>("UnlockBuildingPanel/Title")->text, "Expand Cow pasture");
    Script("tap UnlockBuildingPanel/CloseButton\nframes 2\n");
    EXPECT_TRUE(TapDetector::enabled);
    EXPECT_TRUE(nav->enabled);
    // Shown afresh after a close.
    Script("tap Cows\nframes 2\nexpect-active UnlockBuildingPanel\n");
}

TEST_F(FarmUI, TutorialResumesAtTheSavedStep) {
    GameProgress::LoadTutorialData(std::make_shared<TutorialData>(5, false));
    OpenFarmWith([] { GameProgress::GetObjective("Wheat")->timesCompleted = 1; });
    auto* tutorial = rt().FindComponent<HomeTutorial>();
    ASSERT_TRUE(tutorial && tutorial->currentTutorialStep);
    EXPECT_EQ(tutorial->currentStep, 5);
    EXPECT_EQ(tutorial->currentTutorialStep->_focusObject.get(),
              Find("VegetablesFields/UnlockBuildingButton"));
    // The camera flew to the step's viewpoint, and the sentence is typed out.
    RunSeconds(1.0f);
    EXPECT_EQ(Find("Main Camera")->transform().position(),
              Find("TutorialPositions/5")->transform().position());
    EXPECT_EQ(Widget<Text>("TutorialBox/Text")->text, texts::TrKey(tutorial->sentences[5]));
    // The ring sits over the focused button, grown to 1.5.
    SceneObject* ring = Find("HomeTutorial/Focus");
    const Vec3 screen = Camera::main()->WorldToScreenPoint(
        Find("VegetablesFields/UnlockBuildingButton")->transform().position());
    EXPECT_NEAR(ring->transform().position().x, screen.x, 0.5f);
    EXPECT_NEAR(ring->transform().position().y, screen.y, 0.5f);
    EXPECT_NEAR(ring->transform().localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(Widget<Image>("Focus/Ring")->color.w, 0.5f, 1e-4f);
    // The box lets touches through on an action step: tapping it moves nothing on.
    EXPECT_FALSE(Widget<Image>("TutorialBox")->raycastTarget);
    tutorial->IncrementStepNum();
    EXPECT_EQ(HomeTutorial::StepInStore(), 5);
    // Only the focused building reacts: the cows stay closed, the vegetable fields open.
    Script("tap Cows\nframes 2\nexpect-inactive UnlockBuildingPanel\n");
    Script("tap VegetablesFields\nframes 2\nexpect-active UnlockBuildingPanel\n");
}

TEST_F(FarmUI, ASavedSeventhStepShowsNoTutorial) {
    GameProgress::LoadTutorialData(std::make_shared<TutorialData>(7, false));
    OpenFarm();
    EXPECT_FALSE(Active("HomeTutorial"));
    EXPECT_TRUE(HomeTutorial::FinishedInStore());
    EXPECT_TRUE(rt().FindComponent<HomeUIManager>()->canUseUI);
    Script("tap Cows\nframes 2\nexpect-active UnlockBuildingPanel\n");
}

TEST_F(FarmUI, TutorialTextScalesWithTheScreenWidth) {
    Screen::SetSize(720, 1280);
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));
    // 40 x 720 / 1080 = 26.7, on whole font sizes.
    EXPECT_EQ(Widget<Text>("TutorialBox/Text")->fontSize, 27);
}

TEST_F(FarmUI, TheRunsLastWinFillsTheBarEmptiesItAndResetsTheRun) {
    TutorialDone();
    OpenFarm();
    // Back from the won delivery level: the store's run is complete and the reward waits.
    auto wheat = GameProgress::GetObjective("Wheat");
    SetObjective("Wheat", 2, 1, true);
    GameProgress::SetLastObjectivePlayed("Wheat");
    GameProgress::lastLevelWin = true;
    std::vector<std::string> resets;
    static std::vector<std::string>* sink = nullptr;
    sink = &resets;
    auto note = +[](std::string name) { sink->push_back(name); };
    ObjectiveInfoUI::OnResetObjective.Subscribe(note);

    ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));
    Frames(1);
    auto* panel = Find("WheatField")->GetComponentInChildren<ObjectiveInfoUI>();
    ASSERT_TRUE(panel);
    Slider* bar = panel->progressSlider.get();
    EXPECT_EQ(wheat->progress, 0);  // the store starts the next run at once
    EXPECT_FLOAT_EQ(bar->maxValue(), 2.0f);
    EXPECT_NEAR(bar->value(), 1.0f, 0.05f);  // from L - 1 (one tween step in)
    RunSeconds(0.5f);
    EXPECT_GT(bar->value(), 1.0f);
    EXPECT_LT(bar->value(), 2.0f);
    RunSeconds(0.45f);
    EXPECT_GT(bar->value(), 1.9f);  // full after 1 s
    RunSeconds(0.55f);
    EXPECT_LT(bar->value(), 1.9f);  // and emptying during the next second
    EXPECT_TRUE(resets.empty());
    RunSeconds(0.55f);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    EXPECT_EQ(resets, std::vector<std::string>{"Wheat"});
    // The cash button waits for the reward.
    EXPECT_TRUE(Active("WheatField/PlayLevelButton"));
    EXPECT_EQ(Widget<Image>("WheatField/ActionImage")->picture, PictureRegistry::Find("FarmCash"));
    ObjectiveInfoUI::OnResetObjective.Unsubscribe(note);
}

TEST_F(FarmUI, AnOwnedBuildingWithNothingToPlayStartsNothingAndLeavesTheFarmFree) {
    TutorialDone();
    OpenFarmWith([] { GameProgress::GetBuilding("ChickenField")->isUnlocked = true; });
    Script("tap ChickenField\nwait 1.5\n");
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(rt().activeScene(), "SCE_Home");
    // The next building still starts its level.
    Script("tap WheatField\nwait 1.2\n");
    EXPECT_EQ(played(), (std::vector<std::string>{"play 4"}));
    EXPECT_EQ(rt().activeScene(), "SCE_Level4");
}

TEST_F(FarmUI, OneLevelStartsFromATapEvenWhenTheNextTapComesDuringTheDeparture) {
    TutorialDone();
    OpenFarmWith([] {
        SetObjective("Wheat", 1, 1, false);
        GameProgress::GetBuilding("Cows")->isUnlocked = true;
    });
    // The truck leaves for the delivery level; a tap on the cows during its departure and one
    // during the fade start nothing more.
    Script("tap WheatField/PlayLevelButton\nwait 0.8\ntap Cows\nwait 2.1\n");
    ASSERT_TRUE(Active("HomeUI/FadeImage"));
    Script("tap Cows\nwait 0.2\ntap Cows\n");
    RunSeconds(1.2f);
    EXPECT_EQ(played(), (std::vector<std::string>{"play 1", "transition DeliveryTruck"}));
    EXPECT_EQ(rt().activeScene(), "SCE_Level1");
    EXPECT_EQ(GameProgress::LastObjectivePlayedData, GameProgress::GetObjective("Wheat"));
}

TEST_F(FarmUI, ClosingTheSalePanelDuringTheTutorialLeavesNavigationOff) {
    GameProgress::LoadTutorialData(std::make_shared<TutorialData>(5, false));
    OpenFarmWith([] { GameProgress::GetObjective("Wheat")->timesCompleted = 1; });
    auto* nav = rt().FindComponent<ScrollAndPinch>();
    ASSERT_TRUE(nav);
    EXPECT_FALSE(nav->enabled);
    Script("tap VegetablesFields\nframes 2\nexpect-active UnlockBuildingPanel\n");
    Script("tap UnlockBuildingPanel/CloseButton\nframes 2\nexpect-inactive UnlockBuildingPanel\n");
    EXPECT_FALSE(nav->enabled);
    // A drag does not move the camera.
    const Vec3 before = Find("Main Camera")->transform().position();
    Script("swipe left\nframes 2\n");
    EXPECT_EQ(Find("Main Camera")->transform().position(), before);
}

TEST_F(FarmUI, AfterLosingTheVegetableFieldsLevelTheTutorialRingShowsTheBuilding) {
    GameProgress::LoadTutorialData(std::make_shared<TutorialData>(5, false));
    OpenFarmWith([] { GameProgress::GetObjective("Wheat")->timesCompleted = 1; });
    CoinManager::SetCoins(500);
    Script("tap VegetablesFields\nframes 2\ntap UnlockBuildingPanel/BuyButton\nwait 1.2\n");
    ASSERT_NE(rt().activeScene(), "SCE_Home");
    Script("tap PlayButton\n");
    LoseLevel();
    Script(
        "wait 2.5\nexpect-active LooseLevelPanel\n"
        "tap HomeButton\nwait 1.5\nexpect-scene SCE_Home\n");
    RunSeconds(1.5f);
    auto* tutorial = rt().FindComponent<HomeTutorial>();
    ASSERT_TRUE(tutorial && tutorial->currentTutorialStep);
    EXPECT_EQ(tutorial->currentStep, 5);
    // The sale button is gone (the fields are owned); the ring sits over the building instead.
    EXPECT_FALSE(Active("VegetablesFields/UnlockBuildingButton"));
    SceneObject* ring = Find("HomeTutorial/Focus");
    const Vec3 screen =
        Camera::main()->WorldToScreenPoint(Find("VegetablesFields")->transform().position());
    EXPECT_NEAR(ring->transform().position().x, screen.x, 0.5f);
    EXPECT_NEAR(ring->transform().position().y, screen.y, 0.5f);
    // And the building answers the tap: its level starts again.
    played().clear();
    Script("tap VegetablesFields\nframes 2\n");
    EXPECT_EQ(played().size(), 1u);
}

// The back control (Escape, the phone's Back) closes the topmost panel as its close button
// would: the settings panel (over everything), then the sale panel; with nothing open it changes
// nothing.
TEST_F(FarmUI, TheBackControlClosesTheTopmostPanel) {
    TutorialDone();
    OpenFarm();
    Script("tap Cows\nframes 2\nexpect-active UnlockBuildingPanel\n");
    Script("tap SettingsButton\nframes 2\nexpect-active SettingsButton/SettingsPanel\n");
    Input::Back();
    Script(
        "frames 2\nexpect-inactive SettingsButton/SettingsPanel\nexpect-active "
        "UnlockBuildingPanel\n");
    Input::Back();
    Script("frames 2\nexpect-inactive UnlockBuildingPanel\n");
    EXPECT_TRUE(TapDetector::enabled);  // closed as by its close button
    const int coins = CoinManager::numCoins;
    Input::Back();
    Script("frames 2\nexpect-scene SCE_Home\n");
    EXPECT_EQ(CoinManager::numCoins, coins);
}

// The farm is framed for a 9:16 screen; taller portrait phones keep its whole width in view: every
// building and every button over it lies inside the screen, from 9:16 to 9:21.
TEST_F(FarmUI, EveryBuildingAndButtonFitsTheWidthOfEveryPortraitPhone) {
    const std::vector<std::string> buildings = {
        "WheatField", "VegetablesFields", "Cows", "CheeseFactory", "AppleFarm", "ChickenField"};
    const std::vector<std::string> buttons = {"PlayLevelButton", "UnlockBuildingButton"};
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2340},
                                        std::pair{720, 1600}, std::pair{1080, 2520}}) {
        Screen::SetSize(width, height);
        TutorialDone();
        OpenFarm();
        const std::string shape = std::to_string(width) + "x" + std::to_string(height);
        Camera* cam = Camera::main();
        ASSERT_TRUE(cam) << shape;
        std::vector<std::string> checked;
        for (const std::string& building : buildings) {
            SceneObject* b = Find(building);
            ASSERT_TRUE(b) << building;
            Vec3 p = cam->WorldToScreenPoint(b->transform().position());
            EXPECT_TRUE(p.x > 0 && p.x < width && p.y > 0 && p.y < height)
                << shape << ": " << building << " at " << p.x << ", " << p.y;
            for (const std::string& button : buttons) {
                SceneObject* o = Find(building + "/" + button);
                if (!o) continue;
                auto* rect = o->GetComponent<RectTransform>();
                ASSERT_TRUE(rect) << building << "/" << button;
                Rect r = rect->screenRect();
                checked.push_back(building + "/" + button);
                EXPECT_TRUE(r.x >= 0 && r.x + r.width <= width && r.y >= 0 &&
                            r.y + r.height <= height)
                    << shape << ": " << building << "/" << button << " spans x " << r.x << " to "
                    << r.x + r.width << ", y " << r.y << " to " << r.y + r.height;
            }
        }
        EXPECT_GE(checked.size(), 5u) << shape;  // the wheat field's play and five Expand buttons
        Screen::SetSize(1080, 1920);
        Restart();
    }
}

// One call to action per building that can be bought now: the sale tag is a pressable button
// only while the tutorial lets the building be tapped and the coins cover it; otherwise the price
// shows quietly and leaves taps to the building; a building with nothing to play shows no tag.
TEST_F(FarmUI, SaleTagsCallToActionOnlyWhenTheBuildingCanBeBoughtNow) {
    struct Case {
        const char* name;
        int tutorialStep;  // 7: finished
        int coins;
        bool cowsBuyable, vegetablesBuyable;
    };
    const Case cases[] = {
        {"tutorial at its start", 0, 1000, false, false},
        {"tutorial asks for the vegetable fields", 5, 1000, false, true},
        {"free, enough coins", 7, 150, true, true},
        {"free, too few coins", 7, 149, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameProgress::LoadTutorialData(
            std::make_shared<TutorialData>(c.tutorialStep, c.tutorialStep >= 7));
        CoinManager::SetCoins(c.coins);
        OpenFarm();
        for (const auto& [building, buyable] :
             {std::pair{"Cows", c.cowsBuyable},
              std::pair{"VegetablesFields", c.vegetablesBuyable}}) {
            SCOPED_TRACE(building);
            const std::string tag = std::string(building) + "/UnlockBuildingButton";
            ASSERT_TRUE(Active(tag));
            EXPECT_EQ(Widget<Button>(tag)->interactable, buyable);
            EXPECT_EQ(Widget<Image>(tag)->raycastTarget, buyable);
            EXPECT_EQ(Widget<Image>(tag)->picture,
                      PictureRegistry::Find(buyable ? "UI.GreenButton" : "UI.Chip"));
            EXPECT_EQ(Widget<Text>(tag + "/Price")->text, "150");
            EXPECT_GT(Widget<Image>(tag)->color.w, 0.5f);
        }
        EXPECT_LT(Widget<Image>("ChickenField/UnlockBuildingButton")->color.w, 0.01f);
    }
}

// A bought upgrade shows on the vehicle: the harvest machine takes its next look and the model
// bounces, coming back to rest where it was.
TEST_F(FarmUI, AnUpgradeShowsOnTheVehicle) {
    TutorialDone();
    CoinManager::SetCoins(500);
    OpenFarm();
    auto* model = Find("HarvestMachine/Model")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->mesh(), Meshes::Find("Harvester0"));
    const Vec3 rest = model->transform().localPosition();
    Script("tap HarvestMachine/UpgradeButton\nwait 0.2\n");
    EXPECT_EQ(GameProgress::GetVehicle("HarvestMachine")->upgradeLevel, 1);
    EXPECT_EQ(model->mesh(), Meshes::Find("Harvester1"));
    EXPECT_GT(model->transform().localPosition().y, rest.y + 0.1f);  // in the air
    RunSeconds(1);
    EXPECT_NEAR(glm::length(model->transform().localPosition() - rest), 0, 1e-4f);
    EXPECT_NEAR(model->transform().localScale().x, 1, 1e-4f);
}
