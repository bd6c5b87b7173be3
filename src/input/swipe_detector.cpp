#include "input/swipe_detector.h"

#include <algorithm>
#include <cmath>

#include "input/touch_queries.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/time.h"

void SwipeDetector::OnUpdate() {
    for (const platform::Touch& touch : gestures::GestureTouches()) {
        switch (touch.phase) {
            case platform::TouchPhase::Began:
                fingerTapPos = touch.position;
                fingerReleasePos = touch.position;
                since_ = platform::Time::unscaledTime();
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
    // Sideways while the rise stays within the cone (45 degrees: a tie counts as sideways).
    const float slope = std::tan(sidewaysWithinDegrees * 3.14159265f / 180.0f);
    const bool sideways = vertical <= horizontal * slope + kRounding;
    const float travel = sideways ? horizontal : vertical;
    const float need = sideways ? needHorizontal : needVertical;
    bool enough = travel + kRounding >= need;
    if (!enough && flickSpeed > 0) {
        // Screen widths (heights) a second over the stroke's time; at least one frame long.
        const float seconds = std::max(platform::Time::unscaledTime() - since_, 1e-3f);
        const float screen = need / minDistanceToSwipe;
        enough = travel >= flickMinDistance * screen && travel / screen / seconds >= flickSpeed;
    }
    if (!enough) {
        // The spec's rule for strokes the cone leaves vertical: enough travel either way.
        if (!(vertical + kRounding >= needVertical || horizontal + kRounding >= needHorizontal))
            return;
    }

    SwipeData data;
    data.startPos = fingerTapPos;
    data.endPos = fingerReleasePos;
    if (!sideways)
        data.direction = dy > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    else
        data.direction = dx > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    OnSwipe.Raise(data);
    // A drag that goes on is measured afresh from here.
    fingerReleasePos = fingerTapPos;
    since_ = platform::Time::unscaledTime();
}
