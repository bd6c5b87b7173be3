// One farm building with its objectives. For now it carries its events.
#pragma once
#include <string>

#include "platform/component.h"
#include "platform/event.h"

class HomeBuilding : public platform::Component {
  public:
    // The building was bought (the building).
    static inline platform::Event<HomeBuilding*> OnBuildingUnlocked;
    // The building grew (its name).
    static inline platform::Event<std::string> OnBuildingUpgraded;
    // The farm tutorial's step was done on a building.
    static inline platform::Event<> OnHomeTutorialProgress;
};
