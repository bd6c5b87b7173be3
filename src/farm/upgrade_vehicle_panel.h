// The panel that sells a vehicle's next upgrade. For now it carries its events.
#pragma once
#include <string>

#include "platform/component.h"
#include "platform/event.h"

class UpgradeVehiclePanel : public platform::Component {
  public:
    // A vehicle was upgraded (its name) / paid for (the price in coins).
    static inline platform::Event<std::string> OnVehicleUpgraded;
    static inline platform::Event<int> OnVehicleUpgradePurchased;
    // The farm tutorial's upgrade step was done.
    static inline platform::Event<> OnTutorialProgress;
};
