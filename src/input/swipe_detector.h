// Turns a straight finger stroke into a swipe in one of four screen directions (OnSwipe). The
// travel needed is a fraction of the actual screen: of its height for vertical travel, of its
// width for horizontal travel. A stroke that began on a widget is no swipe (it sees only
// gestures::GestureTouches). One per scene that needs swipes; the harvest
// player listens.
#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"

enum class SwipeDirection : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

// One recognised swipe, in screen pixels.
struct SwipeData {
    platform::Vec2 startPos{0};  // the latest touch point when the swipe was recognised
    platform::Vec2 endPos{0};    // the point the travel was measured from
    SwipeDirection direction = SwipeDirection::Up;
};

class SwipeDetector : public platform::Component {
  public:
    // Raised once per recognised swipe.
    static inline platform::Event<SwipeData> OnSwipe;

    // Least travel that counts, as a fraction of the screen height (vertical) or width
    // (horizontal). Reaching it exactly counts.
    float minDistanceToSwipe = 0.3f;
    // true: a swipe is recognised only when the finger lifts; false: also while it moves.
    bool detectSwipeOnlyAfterRelease = true;
    // A stroke reads as sideways while it rises or falls at most this many degrees from the
    // horizontal (45: the horizontal part must be at least the vertical one). A thumb swiping
    // across a phone arcs: 60 lets a 346-pixel swipe that drifts 384 pixels up count as sideways.
    float sidewaysWithinDegrees = 45;
    // A quick flick counts with less travel: at least flickMinDistance of the screen's width (or
    // height) covered at flickSpeed or more, in screen widths (heights) a second since the finger
    // went down or the last swipe of the drag (0: no flicks).
    float flickSpeed = 0;
    float flickMinDistance = 0.1f;

    // Every finger on the screen feeds this one pair of points (pixels).
    platform::Vec2 fingerTapPos{0};      // the latest touch point of the gesture
    platform::Vec2 fingerReleasePos{0};  // where travel is measured from: the touch-down point,
                                         // or where the previous swipe of the drag was recognised

  protected:
    void OnUpdate() override;

  private:
    void DetectSwipe();

    float since_ = 0;  // unscaled time the travel is measured from
};
