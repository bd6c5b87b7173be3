// Mix the Cheese: the machine the swirl gesture turns. For now it carries its events.
#pragma once
#include "platform/component.h"
#include "platform/event.h"

class MTC_SwirlMachine : public platform::Component {
  public:
    // The current mold was filled to its target.
    static inline platform::Event<> OnFilledCorrectly;
};
