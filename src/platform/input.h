// Touch input. Backends (the headless script runner, tests, the window's mouse and touch, the
// browser's touch events) report raw finger events; once per frame, in the input phase, the
// runtime turns them into touches with phases. A finger that goes down shows as Began for one
// frame, then Moved (with its movement since the last frame) or Stationary, then Ended for one
// frame before it disappears. A down and an up reported within one frame still give a Began frame
// followed by an Ended frame. Positions are screen pixels, origin bottom-left.
#pragma once
#include <deque>
#include <vector>

#include "platform/math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};  // movement since the last frame, pixels
    TouchPhase phase = TouchPhase::Began;
};

class Input {
  public:
    static int touchCount() { return static_cast<int>(touches().size()); }
    // A current touch; out of range, a cancelled touch of no finger (-1) that drives nothing.
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Tap slop: how far (pixels) a finger may wander between down and up and still tap or
    // press a button, about a millimetre of a phone screen: 1 % of the screen's short side.
    static float TapSlop();

    // Raw events from a backend; take effect at the next input phase.
    static void Down(int fingerId, const Vec2& position);
    static void Move(int fingerId, const Vec2& position);
    static void Up(int fingerId);
    static void Cancel(int fingerId);
    // The back control: Escape on a keyboard, the phone's Back gesture. Reported by a backend;
    // backPressed() is true for the one frame that follows (several reports count as one).
    static void Back();
    static bool backPressed();

    // One listener (a recorder) hears every raw event as it arrives, before it is queued:
    // kind 0 down, 1 move, 2 up, 3 cancel (up and cancel carry no position). Null: nobody.
    using Observer = void (*)(void* context, int kind, int fingerId, Vec2 position);
    static void SetObserver(Observer observer, void* context);

    // Per-frame processing (called by the runtime's input phase) and test reset.
    static void BeginFrame();
    static void Reset();
    // Makes sure the runtime calls BeginFrame every frame (idempotent).
    static void Install();
};

}  // namespace platform
