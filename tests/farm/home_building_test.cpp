/*
 * Drives farm buildings and their objectives through the static events that the panels and the
 * objective UI raise, then checks what the handlers leave in the scene, in the saved progress and
 * in further events. A test builds its scene inside a BuildScope, runs one frame so that the
 * buildings take up their state, attaches a Recorder and raises events. Handlers run inside the
 * raise, so most checks follow it directly; only the tweened field needs time to pass. Scene,
 * events and progress are shared static state, so tests that loop over cases reset what they touch
 * in each pass.
 */
#include "farm/home_building.h"

#include <gtest/gtest.h>

#include <memory>

#include "farm/home_haptics.h"
#include "farm_test_support.h"
#include "platform/services/haptics.h"

using namespace platform;
using namespace farm_test;

namespace {

class HomeBuildingTest : public FarmTest {
  protected:
    // The haptic service is static too: one installed by a test is withdrawn here, before the base
    // fixture takes down the runtime.
    void TearDown() override {
        HapticService::Use(nullptr);
        FarmTest::TearDown();
    }

    // The farm root with its manager and a coin display.
    SceneObject* Farm() {
        // Creates a new root on each call, so call it once per scene and inside a build scope, as
        // the builders it is combined with require.
        SceneObject* farm = rt().CreateObject("Farm");
        farm->AddComponent<HomeManager>();
        rt().CreateObject("Coins", farm)->AddComponent<CoinManager>();
        return farm;
    }
    // Effect anchor `name` + "Fx" under the building, with one template per effect list.
    static void GiveEffects(HomeBuilding* b) {
        SceneObject* anchor = Runtime::Get().CreateObject("Anchor", b->gameObject());
        anchor->transform().SetLocalPosition(Vec3(0, 3, 0));
        HomeBuildingFeedback& f = b->homeBuildingFeedback;
        f.pos = anchor;
        // Each list gets a template with its own name, so FindAll can count the copies of one kind
        // of effect without mixing them with the others.
        f.buildingUnlockedParticles = {Effect("UnlockFx")};
        f.buildingUpgradeParticles = {Effect("UpgradeFx")};
        f.levelUnlockedParticles = {Effect("LevelFx")};
        f.cashCollectedParticles = {Effect("CashFx")};
    }
    // All these materials are the same white; tests tell them apart by handle, never by colour.
    static MaterialHandle Mat(const std::string& name) {
        return Materials::Add(Material::Colored(name, Vec4(1)));
    }
};

// Keeps what the building events reported, in the order they were raised. The building pointers
// are borrowed from the scene and mean nothing once it has been reset.
struct Recorder {
    std::vector<std::string> upgraded;
    std::vector<HomeBuilding*> unlocked, comingFromLevel;
    int tutorialProgress = 0;
    void Upgraded(std::string name) { upgraded.push_back(std::move(name)); }
    void Unlocked(HomeBuilding* b) { unlocked.push_back(b); }
    void Coming(HomeBuilding* b) { comingFromLevel.push_back(b); }
    void Tutorial() { ++tutorialProgress; }
    // Subscribes this object by its address, so it must stay in place while it listens. Tests that
    // make one per loop pass clear the events before the pass ends, or the next raise would call
    // into a recorder that is gone.
    void Listen() {
        HomeBuilding::OnBuildingUpgraded.Subscribe(this, &Recorder::Upgraded);
        HomeBuilding::OnBuildingUnlocked.Subscribe(this, &Recorder::Unlocked);
        HomeBuilding::OnComingFromLevel.Subscribe(this, &Recorder::Coming);
        HomeBuilding::OnHomeTutorialProgress.Subscribe(this, &Recorder::Tutorial);
    }
};

}  // namespace

// Five rewards against three plots: each of the first three collections shows one more plot, while
// the last two still pay, count as completed runs and announce an upgrade.
TEST_F(HomeBuildingTest, CollectingARewardGrowsTheWheatFieldAndPays) {
    WheatField* wheat;
    Wheat* objective;
    SceneObject* plots;
    {
        BuildScope scope;
        SceneObject* farm = Farm();
        wheat = AddBuilding<WheatField>(farm, "WheatField", true);
        objective = AddObjective<Wheat>(wheat->gameObject(), "Wheat", 2, {4, 1});
        GiveEffects(wheat);
        plots = rt().CreateObject("Plots", wheat->gameObject());
        // Plots stand at x = 0, 2 and 4, so an effect's position tells which plot it was played
        // for.
        for (int i = 0; i < 3; ++i)
            rt().CreateObject("Plot", plots)
                ->transform()
                .SetLocalPosition(Vec3(2.0f * static_cast<float>(i), 0, 0));
        wheat->wheatFields = plots;
    }
    Frames(1);
    Recorder rec;
    rec.Listen();
    // Reads each plot's own active flag, in child order, which is the order in which the plots
    // should appear.
    auto shown = [&] {
        std::vector<bool> out;
        for (SceneObject* p : plots->transform().children()) out.push_back(p->activeSelf());
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));

    // Indexed by run - 1; rows four and five repeat the third because no hidden plot is left.
    const std::vector<bool> expected[] = {{true, false, false},
                                          {true, true, false},
                                          {true, true, true},
                                          {true, true, true},
                                          {true, true, true}};
    // The coin total is static, so the test counts on from whatever it holds, 100 per run, instead
    // of assuming zero.
    int coins = CoinManager::numCoins;
    for (int run = 1; run <= 5; ++run) {
        // The waiting reward is flagged both in the saved record and on the component; collecting
        // has to clear both, as the checks below confirm.
        GameProgress::GetObjective("Wheat")->hasRewardToClaim = true;
        objective->SetHasReward(true);
        ObjectiveInfoUI::OnCollectCoins.Raise(100, objective);
        coins += 100;
        EXPECT_EQ(CoinManager::numCoins, coins) << run;
        EXPECT_FALSE(GameProgress::GetObjective("Wheat")->hasRewardToClaim) << run;
        EXPECT_EQ(GameProgress::GetObjective("Wheat")->timesCompleted, run);
        EXPECT_EQ(objective->GetTimesCompleted(), run);
        EXPECT_FALSE(objective->GetHasReward());
        EXPECT_EQ(shown(), expected[run - 1]) << run;
        EXPECT_EQ(FindAll("CashFx").size(), static_cast<size_t>(run));
        // Upgrade particles at the newest plot while there is one: none after runs 4 and 5.
        const std::vector<SceneObject*> upgrades = FindAll("UpgradeFx");
        // A fatal check, since back() below needs a non-empty list.
        ASSERT_EQ(upgrades.size(), static_cast<size_t>(std::min(run, 3))) << run;
        if (run <= 3) {
            // Earlier copies stay in the scene, so the last one found is taken as this run's, and
            // its position confirms it: on run 2 it must be at child 1, x = 2. It has no parent,
            // so it sits in the scene by itself and not under the plot.
            SceneObject* fx = upgrades.back();
            EXPECT_EQ(fx->transform().parentObject(), nullptr);
            const Vec3 at = plots->transform().GetChild(run - 1)->position();
            EXPECT_NEAR(glm::distance(fx->transform().position(), at), 0, 1e-4f);
            EXPECT_EQ(fx->transform().localScale(), Vec3(5));
        }
    }
    EXPECT_EQ(rec.upgraded, std::vector<std::string>(5, "WheatField"));
    EXPECT_EQ(rec.tutorialProgress, 0);
}

// The expected width is 0.58 plus 0.1 per completed run, held at 1.8: 5 runs give 1.08, 12 give
// 1.78, and 13 would give 1.88 but stop at 1.8.
TEST_F(HomeBuildingTest, CowsFieldWidensWithCompletedRunsWithinItsBounds) {
    struct Case {
        int runs;
        float scale;
    };
    const Case cases[] = {{0, 0.58f}, {5, 1.08f}, {12, 1.78f}, {13, 1.8f}, {40, 1.8f}};
    for (const Case& c : cases) {
        Runtime::Reset();
        Cows* cows;
        SceneObject* field;
        {
            BuildScope scope;
            cows = AddBuilding<Cows>(Farm(), "Cows", true);
            // The count is set before the first frame, so the field gets its width from the
            // building's start and not from a collected reward.
            AddObjective<Milk>(cows->gameObject(), "Milk", 2, {2, 1})->timesCompleted = c.runs;
            field = rt().CreateObject("Field", cows->gameObject());
            // The height differs from the other two axes to show that only x and z are rescaled.
            field->transform().SetLocalScale(Vec3(1, 0.7f, 1));
            cows->CowsField = field;
        }
        Frames(1);
        const Vec3 s = field->transform().localScale();
        EXPECT_NEAR(s.x, c.scale, 1e-5f) << c.runs;
        EXPECT_NEAR(s.z, c.scale, 1e-5f) << c.runs;
        EXPECT_FLOAT_EQ(s.y, 0.7f) << c.runs;
    }
}

TEST_F(HomeBuildingTest, CollectingTheCowsRewardTweensTheFieldOverHalfASecond) {
    Cows* cows;
    Milk* milk;
    SceneObject* field;
    SceneObject* ground;
    // Three handles, because after the purchase the ground takes a material of its own while the
    // field and its cow take the unlocked one.
    const MaterialHandle unlockedMat = Mat("FarmTestUnlocked"), lockedMat = Mat("FarmTestLocked"),
                         groundMat = Mat("FarmTestGround");
    {
        BuildScope scope;
        cows = AddBuilding<Cows>(Farm(), "Cows", false);
        cows->UnlockedMat = unlockedMat;
        cows->LockedMat = lockedMat;
        cows->GroundMat = groundMat;
        milk = AddObjective<Milk>(cows->gameObject(), "Milk", 2, {2, 1});
        GiveEffects(cows);
        field = rt().CreateObject("Field", cows->gameObject());
        field->AddComponent<MeshRenderer>();
        rt().CreateObject("Cow", field)->AddComponent<MeshRenderer>();
        cows->CowsField = field;
        ground = rt().CreateObject("Ground", cows->gameObject());
        ground->AddComponent<MeshRenderer>();
        cows->Ground = ground;
    }
    Frames(1);
    // Not owned: the locked look everywhere.
    for (MeshRenderer* r : cows->GetComponentsInChildren<MeshRenderer>())
        EXPECT_EQ(r->sharedMaterial(), lockedMat);

    // The purchase is stored first and announced second, so a handler that looks at the saved
    // progress already finds the building owned.
    GameProgress::UnlockNewBuilding("Cows");
    UnlockBuildingPanel::OnBuildingUnlocked.Raise("Cows");
    EXPECT_TRUE(cows->GetIsUnlocked());
    for (MeshRenderer* r : field->GetComponentsInChildren<MeshRenderer>())
        EXPECT_EQ(r->sharedMaterial(), unlockedMat);
    EXPECT_EQ(ground->GetComponent<MeshRenderer>()->sharedMaterial(), groundMat);
    EXPECT_NEAR(field->transform().localScale().x, 0.58f, 1e-5f);

    // This is the first completed run, so the target is 0.58 + 0.1 = 0.68.
    ObjectiveInfoUI::OnCollectCoins.Raise(120, milk);
    EXPECT_NEAR(field->transform().localScale().x, 0.58f, 1e-5f);  // tweened, not set
    // Midway the width is only required to lie strictly between start and end, which leaves the
    // easing curve free. The second wait brings the total to 0.55 s, just past the half second, so
    // the end value must be exact.
    RunSeconds(0.25f);
    const float halfway = field->transform().localScale().x;
    EXPECT_GT(halfway, 0.58f);
    EXPECT_LT(halfway, 0.68f);
    RunSeconds(0.3f);
    EXPECT_NEAR(field->transform().localScale().x, 0.68f, 1e-5f);
    EXPECT_NEAR(field->transform().localScale().z, 0.68f, 1e-5f);
    // The cows' upgrade particles play at the building's anchor.
    const std::vector<SceneObject*> fx = FindAll("UpgradeFx");
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0]->transform().parentObject(), cows->homeBuildingFeedback.pos.get());
}

// Tries the steps on either side of four as well: only step 4 moves on, to 5, and raises the
// progress event once.
TEST_F(HomeBuildingTest, CollectingAtTutorialStepFourAdvancesTheTutorial) {
    for (int step : {3, 4, 5}) {
        Runtime::Reset();
        ClearFarmEvents();
        Wheat* objective;
        {
            BuildScope scope;
            WheatField* wheat = AddBuilding<WheatField>(Farm(), "WheatField", true);
            // The field gets no plots, effect anchor or templates here, so collecting also has to
            // work with those left at their defaults.
            objective = AddObjective<Wheat>(wheat->gameObject(), "Wheat", 2, {4, 1});
        }
        Frames(1);
        GameProgress::LoadTutorialData(std::make_shared<TutorialData>(step, false));
        Recorder rec;
        rec.Listen();
        ObjectiveInfoUI::OnCollectCoins.Raise(100, objective);
        EXPECT_EQ(GameProgress::tutorialData->_currentStep, step == 4 ? 5 : step);
        EXPECT_EQ(rec.tutorialProgress, step == 4 ? 1 : 0) << step;
        // Must happen while this pass's recorder still exists.
        ClearFarmEvents();
    }
}

TEST_F(HomeBuildingTest, HandlersActOnlyForTheBuildingsOwnNames) {
    HeadlessHaptics* haptics = nullptr;
    {
        // The local owner ends with this block; the raw pointer stays usable for as long as
        // HapticService holds the service, which is until TearDown.
        auto service = std::make_shared<HeadlessHaptics>();
        haptics = service.get();
        HapticService::Use(service);
    }
    CheeseFactory* cheese;
    AppleFarm* apples;
    Cheese* main;
    Milk* second;
    const MaterialHandle unlockedMat = Mat("FarmTestUnlocked"), lockedMat = Mat("FarmTestLocked");
    {
        BuildScope scope;
        SceneObject* farm = Farm();
        farm->AddComponent<HomeHaptics>();
        cheese = AddBuilding<CheeseFactory>(farm, "CheeseFactory", false);
        cheese->UnlockedMat = unlockedMat;
        cheese->LockedMat = lockedMat;
        cheese->gameObject()->AddComponent<MeshRenderer>();
        // With the renderer on the building itself this makes two, hence the vectors of two
        // materials compared below.
        rt().CreateObject("Roof", cheese->gameObject())->AddComponent<MeshRenderer>();
        main = AddObjective<Cheese>(cheese->gameObject(), "Cheese", 2, {3, 1});
        second = AddObjective<Milk>(cheese->gameObject(), "Milk", 2, {2, 1});
        GiveEffects(cheese);
        apples = AddBuilding<AppleFarm>(farm, "AppleFarm", false);
        AddObjective<Apples>(apples->gameObject(), "Apples", 1, {6}, 0);
        GiveEffects(apples);
    }
    Frames(1);
    Recorder rec;
    rec.Listen();
    auto materials = [&] {
        std::vector<MaterialHandle> out;
        for (MeshRenderer* r : cheese->GetComponentsInChildren<MeshRenderer>())
            out.push_back(r->sharedMaterial());
        return out;
    };
    EXPECT_EQ(materials(), std::vector<MaterialHandle>(2, lockedMat));

    // A level of an objective that is not a building's main objective: nothing.
    GameProgress::UnlockNewLevel("Milk");
    // The saved record has Milk's new level by now, yet the component must stay at 0: the building
    // refreshes for its main objective only.
    UnlockLevelPanel::OnLevelUnlocked.Raise("Milk");
    EXPECT_EQ(second->GetMaxLevelUnlocked(), 0);
    EXPECT_TRUE(FindAll("LevelFx").empty());
    // The main objective's level: refreshed, one effect at the anchor, a light haptic.
    GameProgress::UnlockNewLevel("Cheese");
    UnlockLevelPanel::OnLevelUnlocked.Raise("Cheese");
    EXPECT_EQ(main->GetMaxLevelUnlocked(), 1);
    EXPECT_EQ(FindAll("LevelFx").size(), 1u);

    // Another building's purchase leaves this one alone.
    GameProgress::UnlockNewBuilding("AppleFarm");
    UnlockBuildingPanel::OnBuildingUnlocked.Raise("AppleFarm");
    EXPECT_FALSE(cheese->GetIsUnlocked());
    // Only the apple farm reports the purchase, although both buildings heard the same event.
    EXPECT_EQ(rec.unlocked, std::vector<HomeBuilding*>{apples});
    GameProgress::UnlockNewBuilding("CheeseFactory");
    UnlockBuildingPanel::OnBuildingUnlocked.Raise("CheeseFactory");
    EXPECT_TRUE(cheese->GetIsUnlocked());
    EXPECT_EQ(materials(), std::vector<MaterialHandle>(2, unlockedMat));
    EXPECT_EQ(rec.unlocked, (std::vector<HomeBuilding*>{apples, cheese}));
    EXPECT_EQ(FindAll("UnlockFx").size(), 2u);
    // Names are exact and case-sensitive.
    UnlockBuildingPanel::OnBuildingUnlocked.Raise("cheesefactory");
    EXPECT_EQ(rec.unlocked.size(), 2u);

    // Every purchase plays its haptic, whichever building it was for.
    ASSERT_EQ(haptics->played().size(), 5u);
    EXPECT_EQ(haptics->played()[0].type, HapticType::LightImpact);
    EXPECT_EQ(haptics->played()[2].type, HapticType::Success);
    EXPECT_FALSE(haptics->played()[0].options.vibrateWithoutPatterns);
    EXPECT_TRUE(haptics->played()[0].options.rumbleOnControllers);
}

TEST_F(HomeBuildingTest, ReturningAfterAWonLevelAnnouncesOnlyTheBuildingHoldingIt) {
    // A saved farm: the cheese objective's level 0 was just won.
    auto objectives = [](const std::string& name, int progress) {
        auto list = std::make_shared<GameplayObjectiveList>();
        list->Add(std::make_shared<GameplayObjectiveData>(name, progress, 1, 2, 3, false, 1));
        return list;
    };
    // Built once and loaded again in each pass, after the reset and before the scene exists, so
    // that the buildings find their records when they start.
    auto buildings = std::make_shared<HomeBuildingList>();
    buildings->Add(std::make_shared<HomeBuildingData>("WheatField", true, objectives("Wheat", 0)));
    buildings->Add(
        std::make_shared<HomeBuildingData>("CheeseFactory", true, objectives("Cheese", 1)));
    for (bool won : {true, false}) {
        Runtime::Reset();
        ClearFarmEvents();
        GameProgress::LoadBuildingsAndVehiclesData(buildings, std::make_shared<HomeVehicleList>());
        GameProgress::SetLastObjectivePlayed("Cheese");
        // The only input that differs between the two passes.
        GameProgress::lastLevelWin = won;
        Recorder rec;
        // Listening has to begin before the first frame, because the announcement comes during it
        // and not from an event raised by the test.
        rec.Listen();
        CheeseFactory* cheese;
        Cheese* objective;
        {
            BuildScope scope;
            SceneObject* farm = Farm();
            AddObjective<Wheat>(AddBuilding<WheatField>(farm, "WheatField", false)->gameObject(),
                                "Wheat", 2);
            // Created locked on purpose: the unlocked state checked below can then only come from
            // the saved record, as can the progress of 1 and the 3 completed runs.
            cheese = AddBuilding<CheeseFactory>(farm, "CheeseFactory", false);
            objective = AddObjective<Cheese>(cheese->gameObject(), "Cheese", 2);
        }
        Frames(1);
        // Both copy their records; only the won objective's building announces it.
        EXPECT_TRUE(cheese->GetIsUnlocked());
        EXPECT_EQ(objective->GetProgress(), 1);
        EXPECT_EQ(objective->GetTimesCompleted(), 3);
        EXPECT_EQ(objective->GetTotalLevels(), 2);
        EXPECT_EQ(rec.comingFromLevel,
                  won ? std::vector<HomeBuilding*>{cheese} : std::vector<HomeBuilding*>{})
            << won;
        ClearFarmEvents();
    }
}

class GameplayObjectiveTest : public FarmTest {};

// Exercises an objective alone, with no building and no frame run, so its counters must work
// straight after creation.
TEST_F(GameplayObjectiveTest, ReadsAndAdvancesItsRunOfLevels) {
    GameplayObjective* objective;
    {
        BuildScope scope;
        SceneObject* o = Runtime::Get().CreateObject("Objective");
        objective = o->AddComponent<Vegetables>();
        // The number of levels comes from the pictures: it is 3 here even while the scene list is
        // still empty.
        objective->levelsSprites.assign(3, Picture{});
    }
    EXPECT_EQ(objective->GetTotalLevels(), 3);
    EXPECT_EQ(objective->GetDeliveryLevelposition(), 1);
    EXPECT_EQ(objective->GetLevelSceneByProgress(), -1);  // no level scenes: not playable yet
    // Progress indexes this list: after one step it is 1, which selects the second entry, scene 1.
    // After the next step it is 2, past the end of the list, and only the progress itself is
    // checked.
    objective->levelScenes = {5, 1};
    objective->UpdateProgress();
    EXPECT_EQ(objective->GetLevelSceneByProgress(), 1);
    objective->UpdateProgress();
    EXPECT_EQ(objective->GetProgress(), 2);
    objective->ResetProgress();
    EXPECT_EQ(objective->GetProgress(), 0);
    objective->UpdateMaxLevelUnlocked();
    EXPECT_EQ(objective->GetMaxLevelUnlocked(), 1);
}
