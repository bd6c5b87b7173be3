// A farm vehicle (the delivery truck, the harvest machine). For now it carries its events.
#pragma once
#include <string>

#include "platform/component.h"
#include "platform/event.h"

class HomeVehicle : public platform::Component {
  public:
    // The truck's departure towards a level has finished.
    static inline platform::Event<> OnGoToNextLevelAnimEnded;
    // The vehicle was upgraded (its name).
    static inline platform::Event<std::string> OnUpgrade;
};
