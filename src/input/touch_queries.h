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

// Tap slop: how far (pixels) a finger may wander between down and up and still tap, about a
// millimetre of a phone screen: 1 % of the screen's short side.
float TapSlop();

}  // namespace gestures
