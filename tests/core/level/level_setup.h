// The level's start state without the test framework, shared by the level tests and the scene
// benchmark: the static stores and level counters back to their start, and an objective being
// played.
#pragma once
#include <memory>
#include <string>

#include "core/coins/coin_balance.h"
#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "core/save/game_progress.h"
#include "core/save/persistent_data.h"
#include "services/ads/ad_manager.h"

namespace level_test {

// One building holding one objective, which becomes the objective being played.
inline std::shared_ptr<GameplayObjectiveData> PlayObjective(const std::string& name, int progress,
                                                            int totalLevels, int timesCompleted = 0,
                                                            int deliveryLevelPos = 1) {
    auto objectives = std::make_shared<GameplayObjectiveList>();
    auto objective = std::make_shared<GameplayObjectiveData>(
        name, progress, totalLevels, totalLevels, timesCompleted, false, deliveryLevelPos);
    objectives->Add(objective);
    auto buildings = std::make_shared<HomeBuildingList>();
    buildings->Add(std::make_shared<HomeBuildingData>("Building", true, objectives));
    GameProgress::LoadBuildingsAndVehiclesData(buildings, std::make_shared<HomeVehicleList>());
    GameProgress::SetLastObjectivePlayed(name);
    return objective;
}

}  // namespace level_test
