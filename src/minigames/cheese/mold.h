// Mix the Cheese: one mold being filled. For now it carries its events.
#pragma once
#include "platform/component.h"
#include "platform/event.h"

class MTC_Mold : public platform::Component {
  public:
    // A mold was filled past its top.
    static inline platform::Event<> OnMoldOverflow;
};
