// The UI event system (process-wide): finds the widgets under screen points and works buttons and
// sliders from the touches of platform::Input.
//
// Under a point: every active and enabled graphic with raycastTarget whose rectangle contains the
// point, below an enabled canvas; screen-space canvases are hit in pixel space, world-space ones
// through their camera (Canvas::eventCamera). Results come top-most first: higher canvas
// sortingOrder, then screen-space over world-space, then the nearer world-space canvas, then later
// in hierarchy order (later siblings, children over parents, later canvases).
//
// Touches are handled once per frame in the input phase, right after Input has made the frame's
// touches and before any component's frame hook: a press is judged against the layout the player
// saw (the one drawn at the end of the last frame), and button actions take effect within the same
// frame, before game code reads the touches. What lies under each finger is noted at that moment;
// IsPointerOverGameObject answers from that note for the rest of the frame, so a button that hides
// itself when pressed still counts as under the finger for the frame of its press.
//
// A press is a click only when the same finger goes down and lifts over the same interactable
// widget, without travelling further than the tap slop (Input::TapSlop) from where it went down,
// and while no other finger touches the screen: two fingers are a pinch or a twist, so a press
// under way when a second finger lands, or begun while another finger is down, never clicks.
// Layout of every canvas is brought up to date once per frame in the late-update phase (after the
// tweens), so the transforms a renderer reads are current.
//
// The system registers itself with the runtime the first time a canvas, graphic or widget is
// enabled (or any of its functions is called); Runtime::Reset forgets every finger.
#pragma once
#include <vector>

#include "platform/math.h"

namespace platform {

class Canvas;
class Graphic;
class SceneObject;
class Selectable;

struct RaycastResult {
    Graphic* graphic = nullptr;
    SceneObject* gameObject = nullptr;
    Canvas* canvas = nullptr;  // the outermost canvas of the graphic
    Vec2 screenPosition{0};
    Vec3 worldPosition{0};  // the point hit, in world space
    float distance = 0;     // world-space canvases: along the camera ray; screen-space: 0
};

class EventSystem {
  public:
    // Every widget under `screenPoint` (pixels), top-most first.
    static std::vector<RaycastResult> RaycastAll(const Vec2& screenPoint);
    static void RaycastAll(const Vec2& screenPoint, std::vector<RaycastResult>& results);
    static bool IsPointerOverUI(const Vec2& screenPoint);
    // Whether the finger with that id (a current touch) is over a widget.
    static bool IsPointerOverGameObject(int fingerId);
    // Whether any current touch is over a widget.
    static bool IsPointerOverGameObject();
    // Whether the finger with that id (a current touch) went down over a widget: a touch that
    // began on the interface belongs to it for its whole life, wherever it moves.
    static bool BeganOverUI(int fingerId);
    // The widget (button, slider) a graphic on `object` passes touches to, or null.
    static Selectable* WidgetFor(SceneObject* object);

    // Registers the per-frame work with the runtime (idempotent).
    static void Install();
    // The per-frame work; the runtime calls these (tests and tools may too).
    static void ProcessTouches();
    static void UpdateLayouts();
    static void Reset();

  private:
    friend class Selectable;
    // A widget going away lets go of the fingers pressing it.
    static void Release(Selectable* widget);
};

}  // namespace platform
