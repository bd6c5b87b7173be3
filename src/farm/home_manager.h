// The farm scene's manager: routes taps to buildings or the scenery and keeps the farm's progress
// records. For now it carries its events, so farm UI listeners can be written against them.
#pragma once
#include "platform/component.h"
#include "platform/event.h"

class HomeBuilding;

class HomeManager : public platform::Component {
  public:
    // A tap landed on a building (the tapped building).
    static inline platform::Event<HomeBuilding*> OnBuildingTap;
    // A tap landed on the farm's scenery, no building.
    static inline platform::Event<> OnScenaryTap;
};
