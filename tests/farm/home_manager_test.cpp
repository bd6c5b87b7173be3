/*
 * Checks that the farm's manager turns a scene's buildings and vehicles into the records in
 * GameProgress, sorts taps into building and scenery events, and saves on pause, resume and quit.
 * Each test puts a small farm together, runs a frame or more so the manager can act, then reads
 * the shared static state: GameProgress, CoinManager and PersistentData. The save tests load the
 * farm through a registered scene. The last one also resets the runtime and reads the save back,
 * so a value has to travel from the records to the file and into a newly built farm.
 */
#include "farm/home_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/flow/set_up_game.h"
#include "farm/harvest_machine.h"
#include "farm_test_support.h"
#include "platform/log.h"

using namespace platform;
using namespace farm_test;

namespace {

class HomeManagerTest : public FarmTest {};

// Counts both kinds of tap and keeps the building last reported, so a test can tell which event
// fired as well as for what.
struct TapRecorder {
    HomeBuilding* building = nullptr;
    int buildingTaps = 0, sceneryTaps = 0;
    void Building(HomeBuilding* b) {
        building = b;
        ++buildingTaps;
    }
    void Scenery() { ++sceneryTaps; }
};

}  // namespace

TEST_F(HomeManagerTest, BuildsFreshRecordsInHierarchyOrder) {
    {
        // Creation hooks wait until the scope closes, so the whole hierarchy and the values set on
        // it below are in place before the manager's hooks run.
        BuildScope scope;
        SceneObject* farm = rt().CreateObject("Farm");
        farm->AddComponent<HomeManager>();
        WheatField* wheat = AddBuilding<WheatField>(farm, "WheatField", true);
        AddObjective<Wheat>(wheat->gameObject(), "Wheat", 2, {4, 1});
        // A group ahead of the next root-level building: its buildings come first (pre-order).
        SceneObject* group = rt().CreateObject("Group", farm);
        Cows* cows = AddBuilding<Cows>(group, "Cows", false);
        Milk* milk = AddObjective<Milk>(cows->gameObject(), "Milk", 3, {2, 1, 1}, 2);
        // Milk gets non-default progress so that copying is visible: these values must come back
        // in the first row of the cows table below. Cheese is left untouched and shows what a
        // fresh objective yields.
        milk->progress = 1;
        milk->maxLevelUnlocked = 2;
        milk->timesCompleted = 4;
        milk->hasRewardToClaim = true;
        AddObjective<Cheese>(cows->gameObject(), "Cheese", 2, {3, 1}, 0);
        // An inactive building must leave no record: four are added to this farm, yet the count
        // expected below is 3.
        AddBuilding<ChickenField>(farm, "Hidden", false)->gameObject()->SetActive(false);
        AppleFarm* apples = AddBuilding<AppleFarm>(farm, "AppleFarm", false);
        AddObjective<Apples>(apples->gameObject(), "Apples", 1, {6}, 0);
        AddTruck(farm)->upgradeLevel = 2;
        SceneObject* harvester = rt().CreateObject("HarvestMachine", farm);
        harvester->AddComponent<HarvestMachine>()->upgradeLevel = 1;
    }
    // Closing the scope does not create the records yet; the first frame does.
    ASSERT_FALSE(GameProgress::buildingsData);
    Frames(1);

    ASSERT_TRUE(GameProgress::buildingsData);
    const HomeBuildingList& buildings = *GameProgress::buildingsData;
    ASSERT_EQ(buildings.Count(), 3);
    EXPECT_EQ(buildings[0]->name, "WheatField");
    EXPECT_TRUE(buildings[0]->isUnlocked);
    EXPECT_EQ(buildings[1]->name, "Cows");
    EXPECT_FALSE(buildings[1]->isUnlocked);
    EXPECT_EQ(buildings[2]->name, "AppleFarm");

    struct Expected {
        std::string name;
        int progress, maxLevelUnlocked, totalLevels, timesCompleted;
        bool hasReward;
        int deliveryPos;
    };
    // Milk was added with 3 levels and a last argument of 2, which return as totalLevels 3 and
    // deliveryPos 2. Cheese, added with 2 levels and 0, has zeros everywhere else.
    const Expected cows[] = {{"Milk", 1, 2, 3, 4, true, 2}, {"Cheese", 0, 0, 2, 0, false, 0}};
    ASSERT_EQ(buildings[1]->objectives->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const GameplayObjectiveData& o = *(*buildings[1]->objectives)[i];
        const Expected& e = cows[i];
        EXPECT_EQ(o.name, e.name);
        EXPECT_EQ(o.progress, e.progress) << e.name;
        EXPECT_EQ(o.maxLevelUnlocked, e.maxLevelUnlocked) << e.name;
        EXPECT_EQ(o.totalLevels, e.totalLevels) << e.name;
        EXPECT_EQ(o.timesCompleted, e.timesCompleted) << e.name;
        EXPECT_EQ(o.hasRewardToClaim, e.hasReward) << e.name;
        EXPECT_EQ(o.deliveryLevelPos, e.deliveryPos) << e.name;
    }
    EXPECT_EQ((*buildings[0]->objectives)[0]->totalLevels, 2);

    ASSERT_TRUE(GameProgress::vehiclesData);
    ASSERT_EQ(GameProgress::vehiclesData->Count(), 2);
    EXPECT_EQ((*GameProgress::vehiclesData)[0]->name, "DeliveryTruck");
    EXPECT_EQ((*GameProgress::vehiclesData)[0]->upgradeLevel, 2);
    EXPECT_EQ((*GameProgress::vehiclesData)[1]->name, "HarvestMachine");
    EXPECT_EQ((*GameProgress::vehiclesData)[1]->upgradeLevel, 1);
}

TEST_F(HomeManagerTest, KeepsLoadedRecords) {
    // The list is empty but not null, which is enough to count as loaded.
    auto loaded = std::make_shared<HomeBuildingList>();
    GameProgress::LoadBuildingsAndVehiclesData(loaded, std::make_shared<HomeVehicleList>());
    {
        BuildScope scope;
        SceneObject* farm = rt().CreateObject("Farm");
        farm->AddComponent<HomeManager>();
    }
    Frames(2);
    // Compares the pointers, not the contents: a newly built list would fail here even if it were
    // just as empty.
    EXPECT_EQ(GameProgress::buildingsData, loaded);
}

TEST_F(HomeManagerTest, TapsOnABuildingObjectAreBuildingTapsEverythingElseScenery) {
    SceneObject* model = nullptr;
    SceneObject* tree = nullptr;
    WheatField* wheat = nullptr;
    {
        BuildScope scope;
        SceneObject* farm = rt().CreateObject("Farm");
        farm->AddComponent<HomeManager>();
        wheat = AddBuilding<WheatField>(farm, "WheatField", true);
        AddObjective<Wheat>(wheat->gameObject(), "Wheat", 2);
        model = rt().CreateObject("Barn", wheat->gameObject());  // part of the building's model
        tree = rt().CreateObject("Tree", farm);
    }
    Frames(1);
    TapRecorder rec;
    HomeManager::OnBuildingTap.Subscribe(&rec, &TapRecorder::Building);
    HomeManager::OnScenaryTap.Subscribe(&rec, &TapRecorder::Scenery);

    // Raising the detector's event directly skips touch input, so the farm needs no camera or
    // colliders.
    TapDetector::OnTap.Raise(wheat->gameObject());
    EXPECT_EQ(rec.buildingTaps, 1);
    EXPECT_EQ(rec.building, wheat);
    // The barn is a child of the wheat field and still counts as scenery, because only the
    // building's own object matches, not its descendants. With the tree that makes two scenery
    // taps, and the building count stays at 1.
    for (SceneObject* other : {model, tree}) TapDetector::OnTap.Raise(other);
    EXPECT_EQ(rec.buildingTaps, 1);
    EXPECT_EQ(rec.sceneryTaps, 2);
}

namespace {
// Scene builder shared by the save tests. It gives the same starting farm on each load, with the
// vegetables locked, so differences after a reload come from saved data.
void BuildSaveFarm() {
    Runtime& rt = Runtime::Get();
    SceneObject* farm = rt.CreateObject("Farm");
    farm->AddComponent<HomeManager>();
    WheatField* wheat = AddBuilding<WheatField>(farm, "WheatField", true);
    AddObjective<Wheat>(wheat->gameObject(), "Wheat", 2, {4, 1});
    VegetablesFields* veg = AddBuilding<VegetablesFields>(farm, "VegetablesFields", false);
    AddObjective<Vegetables>(veg->gameObject(), "Vegetables", 2, {5, 1});
    AddTruck(farm);
}
}  // namespace

TEST_F(HomeManagerTest, SavesWhenThePausedStateChangesOrTheAppQuits) {
    UseFreshDataFolder();
    rt().RegisterScene("SCE_Home", BuildSaveFarm);
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));
    Frames(1);
    const std::string path = PersistentData::DataPath();
    for (int step = 0; step < 3; ++step) {
        // Removing the file on each pass means that its presence afterwards proves this very step
        // wrote it. On a pass where no file exists, remove simply returns false.
        std::filesystem::remove(path);
        // A different amount per step (100, 101, 102) shows that the save holds current coins and
        // not those of an earlier step.
        CoinManager::numCoins = 100 + step;
        if (step == 0) rt().AppPause(true);
        if (step == 1) rt().AppPause(false);
        if (step == 2) rt().AppQuit();
        ASSERT_TRUE(std::filesystem::exists(path)) << step;
        EXPECT_EQ(PersistentData::InitialData->coins, 100 + step);
    }
}

TEST_F(HomeManagerTest, QuitOnTheFarmWritesASaveThatTheNextStartResumes) {
    UseFreshDataFolder();
    rt().RegisterScene("SCE_Home", BuildSaveFarm);
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));
    Frames(1);
    ASSERT_TRUE(GameProgress::buildingsData);
    // Progress made on this visit: a building and a level bought, an upgrade, coins, a step.
    GameProgress::UnlockNewBuilding("VegetablesFields");
    GameProgress::UnlockNewLevel("Wheat");
    GameProgress::UpgradeVehicle("DeliveryTruck");
    GameProgress::LoadTutorialData(std::make_shared<TutorialData>(3, false));
    CoinManager::numCoins = 420;
    rt().AppQuit();
    ASSERT_TRUE(std::filesystem::exists(PersistentData::DataPath()));

    // The next start: a fresh process state, the save read at boot, then the farm.
    const std::string folder = dataDir_.string();
    Runtime::Reset();
    // Points the new runtime at the folder used before the reset, so that LoadData finds the save
    // just written.
    DataFolder::SetPath(folder);
    {
        LogCapture quiet;  // the start-up names the data folder
        PersistentData::LoadData();
    }
    ASSERT_TRUE(PersistentData::isDataLoaded);
    SceneObject* boot = rt().CreateObject("Boot");
    SetUpGame* setUp;
    {
        BuildScope scope;
        setUp = boot->AddComponent<SetUpGame>();
        // Deactivated before the scope closes, so the component's hooks do not run by themselves
        // and the test decides when the set-up happens.
        boot->SetActive(false);
    }
    // Has to precede the scene load: the manager keeps records that already exist and builds fresh
    // ones from the scene when there are none.
    setUp->InitializeData();
    rt().RegisterScene("SCE_Home", BuildSaveFarm);
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));
    Frames(1);

    // The builder returns nothing, so the rebuilt components are looked up by type.
    auto* veg = rt().FindComponent<VegetablesFields>();
    auto* wheat = rt().FindComponent<WheatField>();
    auto* truck = rt().FindComponent<DeliveryTruck>();
    ASSERT_TRUE(veg && wheat && truck);
    // The builder adds this building locked, so being unlocked here can only come from the save.
    // Likewise, the single Wheat unlock before quitting takes its highest level from 0 to 1.
    EXPECT_TRUE(veg->GetIsUnlocked());
    EXPECT_EQ(wheat->GetObjective()->GetMaxLevelUnlocked(), 1);
    EXPECT_EQ(truck->GetUpgradeLevel(), 1);
    EXPECT_EQ(CoinManager::numCoins, 420);
    ASSERT_TRUE(GameProgress::tutorialData);
    EXPECT_EQ(GameProgress::tutorialData->_currentStep, 3);
}
