#include "farm/home_manager.h"

#include "core/save/game_progress.h"
#include "farm/gameplay_objective.h"
#include "farm/home_building.h"
#include "farm/home_vehicle.h"
#include "input/tap_detector.h"

void HomeManager::OnCreate() {
    TapDetector::OnTap.Subscribe(this, &HomeManager::TapDetected);
}

void HomeManager::OnDisable() {
    TapDetector::OnTap.Unsubscribe(this, &HomeManager::TapDetected);
}

void HomeManager::OnStart() {
    if (!GameProgress::buildingsData) LoadNewEmptyData();
}

void HomeManager::OnAppPause(bool /*paused*/) {
    GameProgress::SaveData();
}

void HomeManager::OnAppQuit() {
    GameProgress::SaveData();
}

void HomeManager::TapDetected(platform::SceneObject* objectTapped) {
    HomeBuilding* building = objectTapped ? objectTapped->GetComponent<HomeBuilding>() : nullptr;
    if (building)
        OnBuildingTap.Raise(building);
    else
        OnScenaryTap.Raise();
}

void HomeManager::LoadNewEmptyData() {
    auto buildings = std::make_shared<HomeBuildingList>();
    auto vehicles = std::make_shared<HomeVehicleList>();
    for (HomeBuilding* b : GetComponentsInChildren<HomeBuilding>())
        buildings->Add(std::make_shared<HomeBuildingData>(b->GetNameID(), b->GetIsUnlocked(),
                                                          GetObjectiveDataFromBuilding(*b)));
    for (HomeVehicle* v : GetComponentsInChildren<HomeVehicle>())
        vehicles->Add(std::make_shared<HomeVehicleData>(v->GetNameID(), v->GetUpgradeLevel()));
    GameProgress::LoadBuildingsAndVehiclesData(std::move(buildings), std::move(vehicles));
}

std::shared_ptr<GameplayObjectiveList> HomeManager::GetObjectiveDataFromBuilding(
    const HomeBuilding& building) {
    auto list = std::make_shared<GameplayObjectiveList>();
    for (GameplayObjective* o : building.objectives())
        list->Add(std::make_shared<GameplayObjectiveData>(
            o->GetNameID(), o->GetProgress(), o->GetMaxLevelUnlocked(), o->GetTotalLevels(),
            o->GetTimesCompleted(), o->GetHasReward(), o->GetDeliveryLevelposition()));
    return list;
}
