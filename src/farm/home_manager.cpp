#include "farm/home_manager.h"

#include <algorithm>
#include <vector>

#include "core/save/game_progress.h"
#include "farm/gameplay_objective.h"
#include "farm/home_building.h"
#include "farm/home_vehicle.h"
#include "input/tap_detector.h"
#include "platform/log.h"

void HomeManager::OnCreate() {
    TapDetector::OnTap.Subscribe(this, &HomeManager::TapDetected);
}

void HomeManager::OnDisable() {
    TapDetector::OnTap.Unsubscribe(this, &HomeManager::TapDetected);
}

void HomeManager::OnStart() {
    if (!GameProgress::buildingsData)
        LoadNewEmptyData();
    else
        AddMissingRecords();
}

namespace {
// Gives every scene object of `objects` (in hierarchy order) a record in `list`: a missing one is
// made by `make` and inserted after the record of the scene object before it (or first). Records
// of objects the scene no longer has stay where they are, untouched.
template <class List, class Object, class Make>
void AddMissing(List& list, const std::vector<Object*>& objects, Make make) {
    int insertAt = 0;
    for (Object* object : objects) {
        const std::string name = object->GetNameID();
        int found = -1;
        for (int i = 0; i < list.Count() && found < 0; ++i)
            if (list[i] && list[i]->name == name) found = i;
        if (found >= 0) {
            insertAt = std::max(insertAt, found + 1);
            continue;
        }
        list.Insert(insertAt++, make(*object));
    }
}
}  // namespace

void HomeManager::AddMissingRecords() {
    // A save from before a building or vehicle was added lacks its record; without one every
    // purchase of it would take the coins and change nothing. It gets a record as on a new farm.
    AddMissing(*GameProgress::buildingsData, GetComponentsInChildren<HomeBuilding>(),
               [](HomeBuilding& b) {
                   return std::make_shared<HomeBuildingData>(b.GetNameID(), b.GetIsUnlocked(),
                                                             GetObjectiveDataFromBuilding(b));
               });
    // Likewise a building record whose objective list is missing, empty or names other
    // objectives: without a record of its own an objective could never be played to a win.
    for (HomeBuilding* b : GetComponentsInChildren<HomeBuilding>()) {
        auto record = GameProgress::GetBuilding(b->GetNameID());
        if (!record) continue;
        if (!record->objectives) record->objectives = std::make_shared<GameplayObjectiveList>();
        const int before = record->objectives->Count();
        AddMissing(*record->objectives, b->objectives(), [](GameplayObjective& o) {
            return std::make_shared<GameplayObjectiveData>(
                o.GetNameID(), o.GetProgress(), o.GetMaxLevelUnlocked(), o.GetTotalLevels(),
                o.GetTimesCompleted(), o.GetHasReward(), o.GetDeliveryLevelposition());
        });
        if (record->objectives->Count() != before)
            platform::Log::Warning("HomeManager: " + b->GetNameID() +
                                   " had no saved record of some of its objectives; they start "
                                   "fresh");
        // The scene's level list is the run's length: a saved count that differs (a damaged
        // save) would point the building's play button past its levels.
        for (GameplayObjective* o : b->objectives()) {
            auto data = GameProgress::GetObjective(o->GetNameID());
            if (!data || data->totalLevels == o->GetTotalLevels() || o->GetTotalLevels() < 1)
                continue;
            platform::Log::Warning("HomeManager: " + o->GetNameID() + " has " +
                                   std::to_string(o->GetTotalLevels()) + " levels, not the " +
                                   std::to_string(data->totalLevels) + " saved");
            data->totalLevels = o->GetTotalLevels();
            if (data->progress >= data->totalLevels) {
                data->progress = 0;
                if (!data->hasRewardToClaim)
                    data->timesCompleted = savefile::CounterAdd(data->timesCompleted, 1);
            }
        }
    }
    if (!GameProgress::vehiclesData)
        GameProgress::vehiclesData = std::make_shared<HomeVehicleList>();
    AddMissing(*GameProgress::vehiclesData, GetComponentsInChildren<HomeVehicle>(),
               [](HomeVehicle& v) {
                   return std::make_shared<HomeVehicleData>(v.GetNameID(), v.GetUpgradeLevel());
               });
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
