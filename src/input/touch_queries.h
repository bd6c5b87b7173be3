// What lies under a finger, for the gesture detectors: the solid object that a ray from the main
// camera meets, and the widget tests that keep touches meant for the user interface away from the
// scene. Screen points are pixels, origin bottom-left.
#pragma once
#include <vector>

#include "platform/input.h"
#include "platform/math.h"
#include "platform/ui/event_system.h"

namespace platform {
class SceneObject;
}

namespace gestures {

// The scene object that owns the first collider met by a ray from the main camera through
// `screenPoint`, with no distance limit; none when nothing is hit or there is no main camera.
platform::SceneObject* ObjectUnderScreenPoint(const platform::Vec2& screenPoint);

// Which buttons under a finger stop a touch: only those a finger can press, or any button at all.
enum class ButtonFilter { Pressable, Any };

// True when a widget under `screenPoint` carries a button that passes `filter`. `hits` is the
// caller's scratch list (kept between frames so the query does not allocate once it has grown).
bool ButtonUnderScreenPoint(const platform::Vec2& screenPoint, ButtonFilter filter,
                            std::vector<platform::RaycastResult>& hits);

// The filter of the hold and swirl detectors: `touch`'s own finger is over a widget, or any
// button lies under it. It decides only whether a gesture begins; a gesture that began ends
// wherever its finger lifts.
bool TouchOverUi(const platform::Touch& touch, std::vector<platform::RaycastResult>& hits);

// The touches a level's gestures may use this frame, in the platform's order. Left out: a finger
// that went down on the user interface (it belongs to the interface for its whole life, wherever
// it moves, so pressing the settings gear never aims, throws or swirls), and, while gestures are
// suspended, every finger; a finger that was down when they were suspended stays left out until it
// lifts. Such a finger shows once more, in the Canceled phase, in the first frame after the
// suspension, so that a hold, swirl, drag or aim under way ends cleanly. The list is made once a
// frame: every gesture sees the same touches in a frame.
const std::vector<platform::Touch>& GestureTouches();

// Play is paused: gestures stop (SuspendGestures) and go on with new touches after
// ResumeGestures. Both may be called at any moment; a scene change or Runtime::Reset resumes.
void SuspendGestures();
void ResumeGestures();
bool GesturesSuspended();

// Tap slop: how far (pixels) a finger may wander between down and up and still tap; the one the
// UI's buttons use too (platform::Input::TapSlop).
float TapSlop();

}  // namespace gestures
