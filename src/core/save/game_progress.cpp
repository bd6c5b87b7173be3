/*
 * Keeps the progress records in static shared pointers and changes them in place, so whoever holds
 * a record sees each update. Methods look a record up by name and then edit it. The loaded lists
 * must be set first: until then lookups give null and edits do nothing. A level's end sets
 * `lastLevelWin`, the win panel advances the objective, and SaveData hands everything on to be
 * written.
 */
#include "core/save/game_progress.h"

#include "core/coins/coin_balance.h"
#include "core/daily/daily_timer.h"
#include "core/save/persistent_data.h"
#include "farm/gameplay_objective.h"

std::shared_ptr<HomeBuildingList> GameProgress::buildingsData;
std::shared_ptr<HomeVehicleList> GameProgress::vehiclesData;
std::shared_ptr<GameplayObjectiveData> GameProgress::LastObjectivePlayedData;
std::shared_ptr<TutorialData> GameProgress::tutorialData;
PictureRef GameProgress::ObjectiveIconSprite{};
PictureRef GameProgress::ObjectiveFillSprite{};
// Holds the latest result until the next level ends; it gates UptadeProgress.
bool GameProgress::lastLevelWin = false;

namespace {
// Linear search that skips null records. With duplicate names the first in the list wins, so later
// ones cannot be reached by name.
template <class T>
std::shared_ptr<T> Find(const std::shared_ptr<RecordList<T>>& list, const std::string& name) {
    if (!list) return nullptr;
    for (const auto& record : *list)
        if (record && record->name == name) return record;
    return nullptr;
}
}  // namespace

std::shared_ptr<HomeBuildingData> GameProgress::GetBuilding(const std::string& name) {
    return Find(buildingsData, name);
}

std::shared_ptr<HomeVehicleData> GameProgress::GetVehicle(const std::string& name) {
    return Find(vehiclesData, name);
}

std::shared_ptr<GameplayObjectiveData> GameProgress::GetObjective(
    const std::string& objectiveName) {
    if (!buildingsData) return nullptr;
    for (const auto& building : *buildingsData) {
        if (!building) continue;
        // Objective names share one space across buildings: if two buildings use the same name,
        // the earlier building's objective is returned. A building with no objective list is
        // passed over by Find.
        if (auto found = Find(building->objectives, objectiveName)) return found;
    }
    return nullptr;
}

void GameProgress::UnlockNewBuilding(const std::string& buildingName) {
    if (auto b = GetBuilding(buildingName)) b->isUnlocked = true;
}

void GameProgress::UpgradeVehicle(const std::string& vehicleName) {
    if (auto v = GetVehicle(vehicleName))
        v->upgradeLevel = savefile::WrappingAdd(v->upgradeLevel, 1);
}

void GameProgress::UnlockNewLevel(const std::string& objectiveName) {
    if (auto o = GetObjective(objectiveName))
        o->maxLevelUnlocked = savefile::WrappingAdd(o->maxLevelUnlocked, 1);
}

void GameProgress::ResetProgress(const std::string& objectiveName) {
    if (auto o = GetObjective(objectiveName)) o->progress = 0;
}

void GameProgress::UptadeProgress(const std::string& objectiveName) {
    if (!lastLevelWin) return;
    auto o = GetObjective(objectiveName);
    if (!o) return;
    o->progress = savefile::WrappingAdd(o->progress, 1);
    // Strictly greater: with a delivery position of 3, going from 2 to 3 sets nothing and going
    // from 3 to 4 sets the flag. It stays set until DeactivateRewardToClaim.
    if (o->progress > o->deliveryLevelPos) o->hasRewardToClaim = true;
}

void GameProgress::CheckObjectiveCompleted(const std::string& objectiveName) {
    auto o = GetObjective(objectiveName);
    // With 10 levels in total, progress 9 is kept and 10 goes back to 0. A waiting reward is not
    // touched.
    if (o && o->progress >= o->totalLevels) o->progress = 0;
}

void GameProgress::DeactivateRewardToClaim(const std::string& objectiveName) {
    auto o = GetObjective(objectiveName);
    if (!o) return;
    o->hasRewardToClaim = false;
    o->timesCompleted = savefile::WrappingAdd(o->timesCompleted, 1);
}

void GameProgress::SetLastObjectivePlayed(const std::string& nameID) {
    // Shares the record in the list, so later progress shows through this pointer. An unknown name
    // replaces the previous objective with null.
    LastObjectivePlayedData = GetObjective(nameID);
}

void GameProgress::SetLastObjectivePlayed(const GameplayObjective* objective) {
    if (!objective) {
        LastObjectivePlayedData.reset();
        return;
    }
    SetLastObjectivePlayed(objective->GetNameID());
}

void GameProgress::UpdateTutorialStep() {
    if (tutorialData)
        tutorialData->_currentStep = savefile::WrappingAdd(tutorialData->_currentStep, 1);
}

void GameProgress::UpdateTutorialFinished(bool finished) {
    if (tutorialData) tutorialData->_isFinished = finished;
}

void GameProgress::LoadBuildingsAndVehiclesData(std::shared_ptr<HomeBuildingList> newBuildingsData,
                                                std::shared_ptr<HomeVehicleList> newVehiclesData) {
    // LastObjectivePlayedData is not moved to the new list; call SetLastObjectivePlayed
    // afterwards, or it keeps the old record alive.
    buildingsData = std::move(newBuildingsData);
    vehiclesData = std::move(newVehiclesData);
}

void GameProgress::LoadTutorialData(std::shared_ptr<TutorialData> tutorial) {
    tutorialData = std::move(tutorial);
}

void GameProgress::SaveData(int owedCoins) {
    GameProgressData progress(buildingsData, vehiclesData, tutorialData);
    // With 100 coins and 20 owed the file gets 120 while `numCoins` stays 100, so crediting the
    // reward later in the same run does not count it twice.
    const int coins = savefile::WrappingAdd(CoinManager::numCoins, owedCoins);
    PersistentData::SaveData(progress, coins, DailyCountDown::timer);
}

// Static state outlives a single test, so every field goes back to its starting value.
void GameProgress::ResetForTests() {
    buildingsData.reset();
    vehiclesData.reset();
    LastObjectivePlayedData.reset();
    tutorialData.reset();
    ObjectiveIconSprite = PictureRef{};
    ObjectiveFillSprite = PictureRef{};
    lastLevelWin = false;
}
