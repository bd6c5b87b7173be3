/*
 * Builds the save's records from their parts and starts new runs where an old one has ended. The
 * constructors move their strings and list pointers into place, so a record shares its lists with
 * whoever else holds them. CorrectData walks the buildings and their objectives and rewrites the
 * counters in those shared objects, so every holder sees the change.
 */
#include "core/save/save_records.h"

#include <utility>

GameplayObjectiveData::GameplayObjectiveData(std::string name, int progress, int maxLevelUnlocked,
                                             int totalLevels, int timesCompleted,
                                             bool hasRewardToClaim, int deliveryLevelPos)
    : name(std::move(name)),
      progress(progress),
      maxLevelUnlocked(maxLevelUnlocked),
      totalLevels(totalLevels),
      timesCompleted(timesCompleted),
      hasRewardToClaim(hasRewardToClaim),
      deliveryLevelPos(deliveryLevelPos) {}

HomeBuildingData::HomeBuildingData(std::string name, bool isUnlocked,
                                   std::shared_ptr<GameplayObjectiveList> objectives)
    : name(std::move(name)), isUnlocked(isUnlocked), objectives(std::move(objectives)) {}

HomeVehicleData::HomeVehicleData(std::string name, int upgradeLevel)
    : name(std::move(name)), upgradeLevel(upgradeLevel) {}

TutorialData::TutorialData(int currentStep, bool isFinished)
    : _currentStep(currentStep), _isFinished(isFinished) {}

GameProgressData::GameProgressData(std::shared_ptr<HomeBuildingList> buildings,
                                   std::shared_ptr<HomeVehicleList> vehicles,
                                   std::shared_ptr<TutorialData> tutorialData)
    : buildings(std::move(buildings)),
      vehicles(std::move(vehicles)),
      tutorialData(std::move(tutorialData)) {}

GameProgressData& GameProgressData::CorrectData() {
    // A default-built record has null lists, and null entries are passed over as well, so a partly
    // filled save goes through unchanged where data is absent.
    if (!buildings) return *this;
    for (const auto& building : *buildings) {
        if (!building || !building->objectives) continue;
        for (const auto& objective : *building->objectives) {
            // Progress 5 of 5 with 2 completed runs becomes progress 0 and 3 runs, or stays at 2
            // runs while the reward waits; progress 7 of 5 also counts just one run. With
            // totalLevels at least 1 a second call changes nothing, since 0 is then below it.
            if (objective && objective->progress >= objective->totalLevels) {
                objective->progress = 0;
                // A run whose reward still waits is counted when the reward is collected.
                if (!objective->hasRewardToClaim)
                    objective->timesCompleted = savefile::CounterAdd(objective->timesCompleted, 1);
            }
        }
    }
    return *this;
}

GameData::GameData(std::shared_ptr<GameProgressData> gameProgressData, int coins, int hours,
                   int mins, int secs)
    : gameProgressData(std::move(gameProgressData)),
      coins(coins),
      hours(hours),
      mins(mins),
      secs(secs) {}
