// The farm's moments that layers below the farm hear, owned here so the dependency points down:
// the farm raises them under the names its own classes give them (each of those is a reference to
// one of these), and the tap detector and the audio directors listen without depending on the
// farm. Strings are a building's, an objective's name or a level-scene number in decimal.
#pragma once
#include <string>

#include "platform/event.h"

struct FarmEvents {
    // UnlockBuildingPanel: a building was bought (its name); the sale panel opens and closes.
    static inline platform::Event<std::string> OnBuildingUnlocked;
    static inline platform::Event<> OnUnlockBuildingPanelOpen;
    static inline platform::Event<> OnUnlockBuildingPanelClosed;
    // UnlockLevelPanel: a level was bought (the objective's name).
    static inline platform::Event<std::string> OnLevelUnlocked;
    // HomeBuilding: a building grew (its name).
    static inline platform::Event<std::string> OnBuildingUpgraded;
    // HomeUIManager: a level is being started (its level-scene number in decimal).
    static inline platform::Event<std::string> OnPlayLevel;
};
