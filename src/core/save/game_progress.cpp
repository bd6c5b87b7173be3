/*
 * Keeps the progress records in memory and turns changes to them into at most one save per frame.
 * A change looks its record up by name, edits it in place through a shared pointer and calls
 * MarkChanged, which raises one flag and makes sure the frame-end system is installed. That system
 * calls SaveIfChanged, which adds any owed coins and passes the store to PersistentData. The lists
 * have to be loaded first, since without them lookups return null and changes do nothing.
 */
#include "core/save/game_progress.h"

#include "core/coins/coin_balance.h"
#include "core/daily/daily_timer.h"
#include "core/save/persistent_data.h"
#include "platform/runtime.h"
#include "platform/static_reset.h"

std::shared_ptr<HomeBuildingList> GameProgress::buildingsData;
std::shared_ptr<HomeVehicleList> GameProgress::vehiclesData;
std::shared_ptr<GameplayObjectiveData> GameProgress::LastObjectivePlayedData;
std::shared_ptr<TutorialData> GameProgress::tutorialData;
PictureRef GameProgress::ObjectiveIconSprite{};
PictureRef GameProgress::ObjectiveFillSprite{};
bool GameProgress::lastLevelWin = false;

namespace {
bool& Dirty() {
    static bool dirty = false;
    return dirty;
}

int& Written() {
    static int written = 0;
    return written;
}

// The end of every frame (after tweens and their callbacks, before destroys and scene loads)
// writes what the frame changed. Registered with the runtime once per process, the first time
// anything changes.
void RegisterFrameEndSave() {
    // Stays true across a runtime reset, so later changes do not install a second system; the
    // reset hook below clears only the flag.
    static bool registered = false;
    if (registered) return;
    registered = true;
    platform::Runtime::Systems sys;
    sys.order = platform::SystemOrder::GameSave;
    sys.lateUpdate = [] { GameProgress::SaveIfChanged(); };
    sys.reset = [] { Dirty() = false; };
    platform::Runtime::InstallSystem(std::move(sys));
}

// Linear search shared by all three kinds of record. Null entries are skipped, and of two records
// with the same name the earlier one wins. The result is the list's own record, so edits through
// it are what the next save writes.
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
        // A building without an objectives list is handled by Find, which returns null for it, and
        // the search moves on to the next building.
        if (auto found = Find(building->objectives, objectiveName)) return found;
    }
    return nullptr;
}

void GameProgress::UnlockNewBuilding(const std::string& buildingName) {
    if (auto b = GetBuilding(buildingName)) {
        b->isUnlocked = true;
        MarkChanged();
    }
}

void GameProgress::UpgradeVehicle(const std::string& vehicleName) {
    if (auto v = GetVehicle(vehicleName)) {
        v->upgradeLevel = savefile::CounterAdd(v->upgradeLevel, 1);
        MarkChanged();
    }
}

void GameProgress::UnlockNewLevel(const std::string& objectiveName) {
    if (auto o = GetObjective(objectiveName)) {
        o->maxLevelUnlocked = savefile::CounterAdd(o->maxLevelUnlocked, 1);
        MarkChanged();
    }
}

void GameProgress::ResetProgress(const std::string& objectiveName) {
    // The non-zero test keeps a reset of an objective already at 0 from causing a save.
    if (auto o = GetObjective(objectiveName); o && o->progress != 0) {
        o->progress = 0;
        MarkChanged();
    }
}

void GameProgress::UptadeProgress(const std::string& objectiveName) {
    // The flag is read but not cleared, so a second call while it is still true advances the
    // objective again. Calling once per won level is up to the caller.
    if (!lastLevelWin) return;
    auto o = GetObjective(objectiveName);
    if (!o) return;
    o->progress = savefile::CounterAdd(o->progress, 1);
    // Strictly past the delivery level: with deliveryLevelPos 3, going from 2 to 3 sets nothing
    // and going from 3 to 4 sets the flag. It then stays set until DeactivateRewardToClaim.
    if (o->progress > o->deliveryLevelPos) o->hasRewardToClaim = true;
    MarkChanged();
}

void GameProgress::CheckObjectiveCompleted(const std::string& objectiveName) {
    auto o = GetObjective(objectiveName);
    // With totalLevels 5, progress 4 is left alone and 5 goes back to 0. The last test matters
    // when totalLevels is 0: 0 >= 0 holds, and each call would mark the store without changing
    // anything.
    if (o && o->progress >= o->totalLevels && o->progress != 0) {
        o->progress = 0;
        MarkChanged();
    }
}

void GameProgress::DeactivateRewardToClaim(const std::string& objectiveName) {
    auto o = GetObjective(objectiveName);
    if (!o) return;
    o->hasRewardToClaim = false;
    o->timesCompleted = savefile::CounterAdd(o->timesCompleted, 1);
    MarkChanged();
}

void GameProgress::SetLastObjectivePlayed(const std::string& nameID) {
    // An unknown name clears the pointer. The store is not marked, because SaveData does not write
    // which objective is being played.
    LastObjectivePlayedData = GetObjective(nameID);
}

void GameProgress::UpdateTutorialStep() {
    if (!tutorialData) return;
    tutorialData->_currentStep = savefile::CounterAdd(tutorialData->_currentStep, 1);
    MarkChanged();
}

void GameProgress::UpdateTutorialFinished(bool finished) {
    // Setting the value it already has is not a change, so it causes no save.
    if (!tutorialData || tutorialData->_isFinished == finished) return;
    tutorialData->_isFinished = finished;
    MarkChanged();
}

void GameProgress::LoadBuildingsAndVehiclesData(std::shared_ptr<HomeBuildingList> newBuildingsData,
                                                std::shared_ptr<HomeVehicleList> newVehiclesData) {
    // Loading does not mark the store. LastObjectivePlayedData still refers to a record of the
    // previous list afterwards, so call SetLastObjectivePlayed again once new lists are in.
    buildingsData = std::move(newBuildingsData);
    vehiclesData = std::move(newVehiclesData);
}

void GameProgress::LoadTutorialData(std::shared_ptr<TutorialData> tutorial) {
    tutorialData = std::move(tutorial);
}

void GameProgress::SaveData(int owedCoins) {
    GameProgressData progress(buildingsData, vehiclesData, tutorialData);
    // With a balance of 100 and 25 owed, the file gets 125 while numCoins stays 100, so crediting
    // the reward later in the same run does not count it twice.
    const int coins = CoinManager::SaturatingAdd(CoinManager::numCoins, owedCoins);
    // Changes made from here on are news for the next save, also when this one fails (a write
    // that failed is tried again at the next change, pause or quit, not every frame).
    Dirty() = false;
    if (PersistentData::SaveData(progress, coins, DailyCountDown::timer)) ++Written();
}

void GameProgress::MarkChanged() {
    Dirty() = true;
    RegisterFrameEndSave();
}

bool GameProgress::HasUnsavedChanges() {
    return Dirty();
}

void GameProgress::SaveIfChanged() {
    if (!Dirty()) return;
    if (!buildingsData) {
        // The change is forgotten, not postponed: once a list is loaded, a new MarkChanged is
        // needed before anything is written.
        Dirty() = false;  // nothing to keep yet; the farm's first records come with the scene
        return;
    }
    // The owed amount is asked for at the moment of writing, so it is what is owed then, not when
    // the change was marked.
    SaveData(OwedCoins ? OwedCoins() : 0);
}

int GameProgress::SavesWritten() {
    return Written();
}

// Runtime::Reset: no progress loaded, nothing to save.
const platform::StaticReset kResetStatics([] {
    GameProgress::buildingsData.reset();
    GameProgress::vehiclesData.reset();
    GameProgress::LastObjectivePlayedData.reset();
    GameProgress::tutorialData.reset();
    GameProgress::ObjectiveIconSprite = PictureRef{};
    GameProgress::ObjectiveFillSprite = PictureRef{};
    GameProgress::lastLevelWin = false;
    // The level scene's function goes too, so saves after a reset add no owed coins until it is
    // set again.
    GameProgress::OwedCoins = nullptr;
    Dirty() = false;
    Written() = 0;
});
