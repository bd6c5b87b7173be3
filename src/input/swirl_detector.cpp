#include "input/swirl_detector.h"

#include <algorithm>

#include "input/touch_queries.h"
#include "platform/input.h"

bool SwirlDetector::Follows(int finger) const {
    return std::find(fingers_.begin(), fingers_.end(), finger) != fingers_.end();
}

void SwirlDetector::OnUpdate() {
    const std::vector<platform::Touch>& touches = gestures::GestureTouches();
    for (const platform::Touch& touch : touches) {
        // The UI filter decides whether a finger's gesture begins; a finger followed since its
        // touch-down is followed until it lifts or is cancelled, over widgets or not.
        bool followed = Follows(touch.fingerId) && touch.phase != platform::TouchPhase::Began;
        if (!followed && gestures::TouchOverUi(touch, uiHits_)) continue;
        switch (touch.phase) {
            case platform::TouchPhase::Began:
                if (!Follows(touch.fingerId)) fingers_.push_back(touch.fingerId);
                screenPos_ = touch.position;
                OnScreenTapped.Raise();
                break;
            case platform::TouchPhase::Moved:
                screenPos_ = touch.position;
                if (!swirling_) {
                    swirling_ = true;
                    OnSwirlStarted.Raise();
                }
                break;
            case platform::TouchPhase::Ended:
            case platform::TouchPhase::Canceled:
                // A cancelled finger ends like a lifted one; one never seen going down and
                // cancelled away from the interface has nothing to end.
                if (touch.phase == platform::TouchPhase::Canceled && !followed) break;
                fingers_.erase(std::remove(fingers_.begin(), fingers_.end(), touch.fingerId),
                               fingers_.end());
                swirling_ = false;
                OnSwirlEnded.Raise();
                break;
            case platform::TouchPhase::Stationary:  // a resting finger keeps the swirl going
                break;
        }
    }
    // Fingers that went away unseen (an input reset) are forgotten.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [&](int f) {
                                      return std::none_of(touches.begin(), touches.end(),
                                                          [f](const platform::Touch& t) {
                                                              return t.fingerId == f;
                                                          });
                                  }),
                   fingers_.end());
}
