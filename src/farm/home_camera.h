// The farm camera with its touch navigation and flights. For now it carries its events.
#pragma once
#include <string>

#include "platform/component.h"
#include "platform/event.h"

class HomeCamera : public platform::Component {
  public:
    // The flight to a vehicle's viewpoint has ended (the viewpoint's name).
    static inline platform::Event<std::string> OnCameraBlendToVehicleEnd;
    // The flight to a tutorial viewpoint has ended.
    static inline platform::Event<> OnCameraBlendToTutorialEnd;
};
