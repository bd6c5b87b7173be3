// A canvas: the root of a tree of UI objects, and the unit of draw order between UI trees.
//
// Screen-space: the canvas covers the screen. Its RectTransform is sized to the screen divided by
// the scale factor and its object is placed so that one world unit is one screen pixel (origin
// bottom-left, as screen points are); anchors, position and rotation of the canvas object are its
// own business no more. The scale factor is `scaleFactor`, or, when `referenceResolution` is set,
// the one that fits that resolution to the screen (a blend in log space between matching the
// width, matchWidthOrHeight 0, and the height, 1).
//
// World-space: a panel placed in the 3D world. Its rectangle is its RectTransform's sizeDelta in
// the object's local plane (x right, y up), scaled and placed by the object's transform; touches
// reach it through `worldCamera`, or the main camera when that is unset.
//
// Between canvases, a higher sortingOrder draws on top; at equal order screen-space canvases draw
// over world-space ones, nearer world-space canvases over farther ones, and later canvases in the
// hierarchy over earlier ones. Inside a canvas, draw order is hierarchy order: later siblings and
// children on top. A canvas below another canvas takes part in its parent canvas's layout and
// order; only the outermost one counts as a canvas.
#pragma once
#include <vector>

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace platform {

class RectTransform;

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas : public Component {
  public:
    RenderMode renderMode = RenderMode::ScreenSpace;
    int sortingOrder = 0;
    float scaleFactor = 1.0f;         // screen pixels per canvas unit (screen-space)
    Vec2 referenceResolution{0, 0};   // canvas units the screen should span; 0 = unused
    float matchWidthOrHeight = 0.0f;  // 0 = fit the width, 1 = fit the height
    Handle<Camera> worldCamera;       // world-space: the camera touches come through

    bool screenSpace() const { return renderMode == RenderMode::ScreenSpace; }
    // Screen pixels per canvas unit actually applied (screen-space; 1 for world-space).
    float effectiveScale() const;
    // Size of the canvas rectangle in canvas units.
    Vec2 size() const;
    RectTransform* rectTransform() const;
    // The camera world-space touches come through, or null.
    Camera* eventCamera() const;
    // True when this canvas has no canvas above it.
    bool isRoot() const;

    // Every active and enabled canvas, in the order they were enabled.
    static const std::vector<Canvas*>& all();

    ~Canvas() override;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnAttached() override;
};

}  // namespace platform
