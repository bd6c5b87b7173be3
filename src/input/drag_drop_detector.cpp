#include "input/drag_drop_detector.h"

#include "input/touch_queries.h"
#include "platform/input.h"

void DragDropDetector::OnUpdate() {
    const std::vector<platform::Touch>& touches = gestures::GestureTouches();
    if (touches.empty()) {
        following_ = false;
        return;
    }
    // The finger that went down first is followed until it lifts or is cancelled, also when
    // another finger is listed before it by then.
    const platform::Touch* touch = &touches.front();
    if (following_) {
        const platform::Touch* mine = nullptr;
        for (const platform::Touch& t : touches)
            if (t.fingerId == finger_ && t.phase != platform::TouchPhase::Began) mine = &t;
        if (mine)
            touch = mine;
        else
            following_ = false;  // gone unseen (an input reset)
    }
    pos_ = platform::Vec3(touch->position.x, touch->position.y, 0);
    switch (touch->phase) {
        case platform::TouchPhase::Began:
            following_ = true;
            finger_ = touch->fingerId;
            lastObjectTapped = gestures::ObjectUnderScreenPoint(touch->position);
            if (platform::SceneObject* hit = lastObjectTapped.get()) OnStartDrag.Raise(hit, this);
            break;
        case platform::TouchPhase::Ended:
        case platform::TouchPhase::Canceled:
            following_ = false;
            lastObjectTapped = nullptr;
            OnFinishedtDrag.Raise();
            break;
        case platform::TouchPhase::Moved:
        case platform::TouchPhase::Stationary:
            break;
    }
}
