// Reports that the first finger went down (OnHoldStarted) and came up (OnHoldRealeased) while
// the level runs. A touch that goes down over the user interface starts no hold; a hold that
// began ends when its finger lifts or is cancelled, wherever that happens. Fill the Milk pours and
// Plant plants while a finger is held. During Fill the Milk it stops reporting once the milk stops
// pouring into a bottle, until the next bottle stands ready.
#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui/event_system.h"

class HoldDetector : public platform::Component {
  public:
    HoldDetector() { uiHits_.reserve(16); }  // room from the start: a touch does not allocate
    static inline platform::Event<> OnHoldStarted;
    static inline platform::Event<> OnHoldRealeased;

    // While false no hold event is raised.
    bool active = true;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

  private:
    void Enable();
    void Disable();

    std::vector<platform::RaycastResult> uiHits_;  // scratch for the UI filter
    bool holding_ = false;                         // a hold began and has not ended
    int finger_ = 0;                               // the finger of that hold
};
