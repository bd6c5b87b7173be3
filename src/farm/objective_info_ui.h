// The panel above a building showing one objective's progress with its play, buy and collect
// buttons. For now it carries its events.
#pragma once
#include <string>

#include "platform/component.h"
#include "platform/event.h"

class GameplayObjective;
class HomeBuilding;

class ObjectiveInfoUI : public platform::Component {
  public:
    // A finished run was reset (the objective's name).
    static inline platform::Event<std::string> OnResetObjective;
    // Play pressed (the level-scene number in decimal; the objective).
    static inline platform::Event<std::string, GameplayObjective*> OnLoadLevel;
    static inline platform::Event<GameplayObjective*> OnOpenUnlockLevelPanel;
    // The run's reward was collected (coins; the objective).
    static inline platform::Event<int, GameplayObjective*> OnCollectCoins;
    static inline platform::Event<HomeBuilding*> OnOpenUnlockBuildingPanel;
};
