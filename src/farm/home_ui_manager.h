// The farm's UI controller: starts levels, opens the sale panels. For now it carries its events.
#pragma once
#include <string>

#include "platform/component.h"
#include "platform/event.h"

class HomeUIManager : public platform::Component {
  public:
    // A camera transition towards a level starts (the transition's target name).
    static inline platform::Event<std::string> OnCameraTransitionToNextLevelStart;
    // A level is being started (its level-scene number in decimal).
    static inline platform::Event<std::string> OnPlayLevel;
    static inline platform::Event<> OnPlayLevelNoArgs;
};
