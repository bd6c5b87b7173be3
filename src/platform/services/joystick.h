// An on-screen floating joystick. Its own object's RectTransform is the area a finger can start
// it in; when a finger goes down inside the area (and not on a widget drawn above it), the stick
// appears centred under the finger, its handle follows the finger up to the stick's radius, and
// the axes read the handle's offset. When the finger lifts the stick hides and the axes return
// to 0.
//
// Axes: Horizontal (right +) and Vertical (up +), each in [-1, 1]: the finger's offset from
// where it went down divided by the radius (half the background's width times handleRange),
// clamped to length 1. Offsets below deadZone (a fraction of the radius) read as 0.
//
// The stick reads platform::Input in the input phase of every frame, after Input has made the
// frame's touches, so every frame hook of that frame sees the current axes. Its per-frame step
// registers with the runtime when the first joystick is constructed (scene building), not when
// one is first shown, which may happen inside the input phase itself.
#pragma once
#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/ui/ui_builders.h"

namespace platform {

class FloatingJoystick : public Component {
  public:
    FloatingJoystick();

    float handleRange = 1.0f;  // handle travel, in background radii
    float deadZone = 0.0f;     // fraction of the radius
    // The stick's ring, a child of the area with anchorMin == anchorMax (moved under the finger,
    // hidden while released), and its knob, a child of the ring anchored at its centre.
    Handle<RectTransform> background;
    Handle<RectTransform> handle;

    float Horizontal() const { return axes_.x; }
    float Vertical() const { return axes_.y; }
    Vec2 Direction() const { return axes_; }
    bool held() const { return finger_ >= 0; }

    // Every enabled joystick steps here; the runtime calls it in the input phase.
    static void UpdateAll();

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Step();
    bool StartsHere(const Vec2& screenPoint) const;
    void Follow(const Vec2& screenPoint);
    void Release();

    int finger_ = -1;
    Vec2 center_{0};  // where the finger went down, in the area's local coordinates
    Vec2 axes_{0};
};

// A joystick area with a ring and a knob drawn in code; `stickSize` is the ring's diameter in
// canvas units. The stick starts hidden.
FloatingJoystick* MakeFloatingJoystick(ui::ParentRef parent, const std::string& name,
                                       const Vec2& anchorMin, const Vec2& anchorMax,
                                       const Vec2& position, const Vec2& size,
                                       float stickSize = 280);

}  // namespace platform
