// The panel that sells a building. For now it carries its events.
#pragma once
#include <string>

#include "platform/component.h"
#include "platform/event.h"

class UnlockBuildingPanel : public platform::Component {
  public:
    // A building was bought (its name) / paid for (the price in coins).
    static inline platform::Event<std::string> OnBuildingUnlocked;
    static inline platform::Event<int> OnBuildingUnlockedPaid;
    static inline platform::Event<> OnUnlockBuildingPanelOpen;
    static inline platform::Event<> OnUnlockBuildingPanelClosed;
};
