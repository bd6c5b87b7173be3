#include "input/swipe_detector.h"

#include <cmath>

#include "input/touch_queries.h"
#include "platform/input.h"
#include "platform/screen.h"

void SwipeDetector::OnUpdate() {
    for (const platform::Touch& touch : gestures::GestureTouches()) {
        switch (touch.phase) {
            case platform::TouchPhase::Began:
                fingerTapPos = touch.position;
                fingerReleasePos = touch.position;
                break;
            case platform::TouchPhase::Moved:
                if (detectSwipeOnlyAfterRelease) break;
                fingerTapPos = touch.position;
                DetectSwipe();
                break;
            case platform::TouchPhase::Ended:
                fingerTapPos = touch.position;
                DetectSwipe();
                break;
            case platform::TouchPhase::Stationary:
            case platform::TouchPhase::Canceled:
                break;
        }
    }
}

void SwipeDetector::DetectSwipe() {
    const float dy = fingerTapPos.y - fingerReleasePos.y;
    const float dx = fingerTapPos.x - fingerReleasePos.x;
    const float vertical = std::abs(dy);
    const float horizontal = std::abs(dx);
    // Thresholds in pixels of the actual screen. A travel of exactly the threshold counts on
    // every screen size: 0.3 is not exact in floating point, so 0.3 of 720 comes out a few
    // millionths of a pixel above 216; a hundredth of a pixel of give absorbs that rounding.
    constexpr float kRounding = 0.01f;
    const float needVertical = minDistanceToSwipe * static_cast<float>(platform::Screen::height());
    const float needHorizontal = minDistanceToSwipe * static_cast<float>(platform::Screen::width());
    if (!(vertical + kRounding >= needVertical || horizontal + kRounding >= needHorizontal)) return;

    SwipeData data;
    data.startPos = fingerTapPos;
    data.endPos = fingerReleasePos;
    if (vertical > horizontal)
        data.direction = dy > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    else  // a tie counts as horizontal
        data.direction = dx > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    OnSwipe.Raise(data);
    // A drag that goes on is measured afresh from here.
    fingerReleasePos = fingerTapPos;
}
