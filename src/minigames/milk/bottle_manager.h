// Fill the Milk: brings the bottles in one after another. For now it carries its events.
#pragma once
#include "platform/component.h"
#include "platform/event.h"

class BottleManager : public platform::Component {
  public:
    // The next bottle is in place and can be filled.
    static inline platform::Event<> OnNewBottleReady;
};
