// The farm tutorial's seven steps. For now it carries its events.
#pragma once
#include "platform/component.h"
#include "platform/event.h"

class HomeTutorial : public platform::Component {
  public:
    static inline platform::Event<> OnTutorialStarted;
    static inline platform::Event<> OnTutorialEnded;
    // A step begins (its index).
    static inline platform::Event<int> OnNewStepStart;
};
