// UI rectangles. Every UI object carries a RectTransform beside its ordinary Transform: the
// rectangle is placed inside the parent's rectangle by anchors (fractions of the parent's size),
// a pivot (fraction of its own size), an anchored position and a size delta (canvas units).
//
//   size             = parentSize * (anchorMax - anchorMin) + sizeDelta
//   reference point  = parentMin + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot)
//   pivot (local)    = reference point + anchoredPosition      (parent's local coordinates)
//
// The object's Transform local x/y is kept equal to that pivot point, relative to the parent's
// own pivot, so world positions of UI objects mean something: under a screen-space canvas one
// world unit is one screen pixel (the canvas scale included). The RectTransform owns the layout
// values; a direct move of the Transform (a tween of the local position, a re-parent that keeps the
// world position) is taken over as a change of anchoredPosition the next time the rectangle is
// read. A UI object whose parent has no RectTransform (the root of a world-space canvas) sits in a
// parent rectangle of size zero at the parent's origin, so its size is its sizeDelta and its
// anchoredPosition is its local position.
//
// Layout is brought up to date on demand (every getter that depends on it) and for every canvas
// once per frame after the tweens; the setters update the object and its UI descendants at once.
//
// Only what changed is laid out again. A rectangle is marked for layout, with a mark on every
// object above it up to its canvas ("something below waits"), when:
//   - one of its own values is set (anchors, pivot, anchored position, size delta, offsets, the
//     size with current anchors): done by the setters, which then lay it out at once;
//   - its Transform's local position is moved directly (a tween, SetPosition, a re-parent that
//     keeps the world position): the Transform tells its rectangle through its LayoutLink;
//   - it is re-parented, or gets or loses a parent rectangle;
//   - its parent's size or pivot changes (the parent marks its children as it lays itself out);
//   - for a screen-space canvas: the screen's size or the canvas's scale settings differ from those
//     it was laid out for (checked every time it is read, so nothing needs to mark it);
//   - a canvas is added or removed anywhere (the next pass then lays out every canvas whole).
// The per-frame pass walks down from each canvas only through marked objects. Anything else a
// rectangle's layout comes to depend on (a text that sizes its rectangle to its lines, a scale
// setting outside the canvas) calls MarkLayoutDirty() when it changes, or simply sets the size
// through a setter. Showing or hiding objects does not change layout: hidden objects are laid out
// like shown ones, so activation marks nothing. Text size and font scale do not enter layout
// either (a text fits its glyphs into the rectangle it is given when it is drawn).
#pragma once
#include <array>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

class Canvas;

// An axis-aligned rectangle: (x, y) is its minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Rect() = default;
    Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static Rect MinMax(const Vec2& min, const Vec2& max) {
        return Rect(min.x, min.y, max.x - min.x, max.y - min.y);
    }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 position() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // Edges count as inside; a rectangle of negative size contains nothing.
    bool Contains(const Vec2& p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

class RectTransform : public Component, public LayoutLink {
  public:
    ~RectTransform() override;

    // The rectangle of the object with that transform, or null (no lookup: a link on the
    // transform).
    static RectTransform* Of(const Transform& t) {
        return static_cast<RectTransform*>(t.layoutLink());
    }

    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const;
    void SetAnchorMin(const Vec2& v);
    void SetAnchorMax(const Vec2& v);
    void SetAnchors(const Vec2& min, const Vec2& max);
    void SetPivot(const Vec2& v);
    void SetAnchoredPosition(const Vec2& v);
    void SetSizeDelta(const Vec2& v);
    // Edges relative to the anchors: offsetMin is the lower-left corner minus the anchorMin point,
    // offsetMax the upper-right corner minus the anchorMax point.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(const Vec2& v);
    void SetOffsetMax(const Vec2& v);
    // Makes the size along `axis` equal `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in the object's own local coordinates (origin at the pivot).
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> worldCorners() const;
    // The screen-pixel bounding box of the rectangle: for a screen-space canvas the world corners
    // themselves, for a world-space canvas the corners seen through the canvas camera. Empty when a
    // world-space canvas has no camera to look through.
    Rect screenRect() const;
    // The point of the rectangle's plane under a screen point, in local coordinates, and the
    // distance along the viewing ray (world units; 0 for screen-space canvases). False when the
    // plane is edge-on to the view or, for world-space canvases, behind the camera or camera-less.
    bool ScreenPointToLocal(const Vec2& screenPoint, Vec2* local, float* distance = nullptr) const;

    // The outermost canvas above (or on) this object, or null.
    Canvas* canvas() const;
    // The RectTransform of the parent object, or null.
    RectTransform* parentRect() const;

    // Brings this object's Transform up to date with its layout (and its ancestors on the way).
    void UpdateLayout() const;
    // The same for this object and every UI object below it that is marked (inactive ones
    // included).
    void UpdateLayoutTree() const;
    // Marks this rectangle for layout (and the objects above it, so the per-frame pass finds it):
    // for a change its layout depends on that does not go through the setters.
    void MarkLayoutDirty() const;
    // Lays out every rectangle below this one, marked or not.
    void UpdateLayoutTreeWhole() const;
    // The next per-frame pass lays out every canvas whole (a canvas came or went).
    static void LayOutEverythingNextPass();
    // True once after LayOutEverythingNextPass (the pass asks).
    static bool TakeLayOutEverything();

  private:
    void OnAttached() override;
    void OnTransformMoved() override;
    void OnTransformParentChanged() override;
    Rect ParentLocalRect() const;
    // This object's own canvas when it is a screen-space root canvas (laid out by the screen).
    Canvas* ScreenCanvas() const;
    // Lays out this object alone when it is marked or moved; its parent is up to date.
    void UpdateSelf() const;
    void Recompute() const;
    void UpdateScreenRoot(const Canvas& canvas) const;
    void MarkChildrenDirty() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Vec2 anchoredPosition_{0, 0};
    mutable Vec2 sizeDelta_{100, 100};
    // Local x/y this component last wrote into the Transform; a difference is a direct move.
    mutable Vec2 lastLocal_{0, 0};
    mutable Vec2 size_{100, 100};

    mutable bool dirty_ = true;     // own layout to compute again
    mutable bool writing_ = false;  // the layout itself is moving the Transform
    mutable bool laidOutAsScreenRoot_ = false;
    // Caches of what walking up the tree finds, good while the hierarchy's version is the same.
    mutable uint64_t linksVersion_ = 0;
    mutable Canvas* rootCanvas_ = nullptr;  // own canvas, when it is a root canvas
    mutable uint64_t canvasVersion_ = 0;
    mutable Canvas* canvas_ = nullptr;  // the outermost canvas above or on
    // What a screen-space root was laid out for: screen pixels and the canvas's scale settings.
    mutable int rootWidth_ = -1, rootHeight_ = -1;
    mutable float rootScaleFactor_ = 0, rootMatch_ = 0, rootScale_ = 0;
    mutable Vec2 rootReference_{0, 0};
};

}  // namespace platform
