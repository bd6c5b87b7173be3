// Fill the Milk: the pour that grows while the finger is held. For now it carries its events.
#pragma once
#include "platform/component.h"
#include "platform/event.h"

class FTM_GrowWhenHolding : public platform::Component {
  public:
    // Pouring starts (the fill rate).
    static inline platform::Event<float> OnStartFill;
    static inline platform::Event<> OnStartDecrease;
    // The pour shrinks back (the relative pour).
    static inline platform::Event<float> OnStartDecreaseWithSize;
    static inline platform::Event<float> OnFinishedDecrease;
};
