#include "input/tap_detector.h"

#include "core/flow/farm_events.h"
#include "input/touch_queries.h"
#include "platform/input.h"
#include "platform/static_reset.h"

// While the panel that sells a building is open, taps on the farm behind it are ignored.
void TapDetector::OnEnable() {
    FarmEvents::OnUnlockBuildingPanelOpen.Subscribe(this, &TapDetector::Disable);
    FarmEvents::OnUnlockBuildingPanelClosed.Subscribe(this, &TapDetector::Enable);
}

void TapDetector::OnDisable() {
    FarmEvents::OnUnlockBuildingPanelOpen.Unsubscribe(this, &TapDetector::Disable);
    FarmEvents::OnUnlockBuildingPanelClosed.Unsubscribe(this, &TapDetector::Enable);
}

void TapDetector::Enable() {
    enabled = true;
}

void TapDetector::Disable() {
    enabled = false;
}

void TapDetector::OnUpdate() {
    if (!enabled) return;
    if (platform::Input::touchCount() == 0) return;
    // Two fingers are a pinch or a twist: whatever the first one went down on, it is no tap.
    if (platform::Input::touchCount() >= 2) {
        objectTapped = nullptr;
        return;
    }
    const platform::Touch& touch = platform::Input::GetTouch(0);
    // Only this finger's widgets stop it; a second finger resting on a button does not.
    if (platform::EventSystem::IsPointerOverGameObject(touch.fingerId)) return;
    if (gestures::ButtonUnderScreenPoint(touch.position, gestures::ButtonFilter::Pressable,
                                         uiHits_))
        return;

    switch (touch.phase) {
        case platform::TouchPhase::Began:
            objectTapped = gestures::ObjectUnderScreenPoint(touch.position);
            downPos_ = touch.position;
            break;
        case platform::TouchPhase::Moved:
            // A real drag cancels the tap; the jitter of a resting finger does not.
            if (glm::distance(touch.position, downPos_) > gestures::TapSlop())
                objectTapped = nullptr;
            break;
        case platform::TouchPhase::Ended: {
            platform::SceneObject* tapped = objectTapped.get();
            // A lift over another object (or over nothing) keeps the reference until the next
            // touch-down replaces it.
            if (!tapped || gestures::ObjectUnderScreenPoint(touch.position) != tapped) break;
            OnTap.Raise(tapped);
            objectTapped = nullptr;
            break;
        }
        case platform::TouchPhase::Canceled:
            objectTapped = nullptr;  // the system took the finger away: no tap
            break;
        case platform::TouchPhase::Stationary:
            break;
    }
}

// Runtime::Reset: taps on (a sale panel switches them off while it is open).
const platform::StaticReset kResetStatics([] { TapDetector::enabled = true; });
