// Reports a circling finger: a touch-down (OnScreenTapped), the first movement (OnSwirlStarted)
// and every lift (OnSwirlEnded), and keeps the latest point a finger went down on or moved to.
// A finger that goes down over a widget is ignored; a finger followed from its touch-down ends
// its swirl when it lifts or is cancelled, wherever that happens. What a swirl turns is up to its
// listener (the swirl machine).
#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/ui/event_system.h"

class SwirlDetector : public platform::Component {
  public:
    // The scratch lists have their room from the start: a touch in play does not allocate.
    SwirlDetector() {
        fingers_.reserve(4);
        uiHits_.reserve(16);
    }
    static inline platform::Event<> OnScreenTapped;  // each finger that goes down
    static inline platform::Event<> OnSwirlStarted;  // first movement while no swirl is under way
    static inline platform::Event<> OnSwirlEnded;    // each finger that lifts, swirled or not

    // True from the first movement of a finger until a finger lifts.
    bool swirling() const { return swirling_; }
    // The latest point where a finger went down or moved (pixels).
    platform::Vec2 screenPos() const { return screenPos_; }

  protected:
    void OnUpdate() override;

  private:
    bool Follows(int finger) const;

    bool swirling_ = false;
    std::vector<int> fingers_;  // fingers followed since their touch-down
    platform::Vec2 screenPos_{0};
    std::vector<platform::RaycastResult> uiHits_;  // scratch for the UI filter
};
