#include "input/swirl_detector.h"

#include "input/touch_queries.h"
#include "platform/input.h"

void SwirlDetector::OnUpdate() {
    const std::vector<platform::Touch>& touches = platform::Input::touches();
    for (const platform::Touch& touch : touches) {
        // The filter looks at the first touch, whichever finger this is.
        if (gestures::FirstTouchOverUi(uiHits_)) continue;
        switch (touch.phase) {
            case platform::TouchPhase::Began:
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
                swirling_ = false;
                OnSwirlEnded.Raise();
                break;
            case platform::TouchPhase::Stationary:  // a resting finger keeps the swirl going
            case platform::TouchPhase::Canceled:
                break;
        }
    }
}
