#include "input/drag_drop_detector.h"

#include "input/touch_queries.h"
#include "platform/input.h"

void DragDropDetector::OnUpdate() {
    if (platform::Input::touchCount() == 0) return;
    const platform::Touch& touch = platform::Input::GetTouch(0);
    pos_ = platform::Vec3(touch.position.x, touch.position.y, 0);
    switch (touch.phase) {
        case platform::TouchPhase::Began:
            lastObjectTapped = gestures::ObjectUnderScreenPoint(touch.position);
            if (platform::SceneObject* hit = lastObjectTapped.get()) OnStartDrag.Raise(hit, this);
            break;
        case platform::TouchPhase::Ended:
            lastObjectTapped = nullptr;
            OnFinishedtDrag.Raise();
            break;
        case platform::TouchPhase::Moved:
        case platform::TouchPhase::Stationary:
        case platform::TouchPhase::Canceled:
            break;
    }
}
