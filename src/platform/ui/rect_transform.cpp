/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and writes its pivot
 * point into the object's Transform. UpdateLayout does the work: it asks the parent for its
 * rectangle, which updates the parent first, so a call climbs until a screen-space root canvas or
 * a parent without a RectTransform. Setters bring the layout up to date before changing a field
 * and again afterwards. The corner, screen box and hit point queries build on that result. The
 * layout state is mutable, so const queries may change it and the Transform.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "platform/screen.h"
#include "platform/ui/canvas.h"

namespace platform {

// Overwrites the result while climbing, so the last canvas met wins over nested ones.
Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (SceneObject* o = gameObject(); o; o = o->transform().parentObject())
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

RectTransform* RectTransform::parentRect() const {
    SceneObject* p = gameObject()->transform().parentObject();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

// Writes `out` only when it returns true.
bool RectTransform::ScreenRoot(Canvas** out) const {
    Canvas* c = gameObject()->GetComponent<Canvas>();
    if (!c || !c->screenSpace() || !c->isRoot()) return false;
    *out = c;
    return true;
}

Rect RectTransform::ParentLocalRect() const {
    if (RectTransform* p = parentRect()) return p->rect();
    return Rect();
}

void RectTransform::UpdateLayout() const {
    Transform& t = transform();
    Vec3 lp = t.localPosition();
    Vec2 current(lp.x, lp.y);
    Canvas* screenCanvas = nullptr;
    if (ScreenRoot(&screenCanvas)) {
        // The canvas covers the screen: one world unit per pixel, origin at the screen's corner.
        Vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
        float scale = screenCanvas->effectiveScale();
        // At 1920x1080 and scale 2 the size is 960x540 canvas units; the local scale of 2 set
        // below turns them back into pixels for the children.
        size_ = screen / scale;
        sizeDelta_ = size_;
        t.SetPosition(Vec3(pivot_ * screen, 0.0f));
        t.SetRotation(QuatIdentity());
        t.SetLocalScale(Vec3(scale, scale, scale));
        // Read back because the position was set in world space, while lastLocal_ must hold the
        // local value or the next call would see a move.
        lp = t.localPosition();
        lastLocal_ = Vec2(lp.x, lp.y);
        anchoredPosition_ = pivot_ * screen;
        return;
    }
    // Must come before the new position is computed, or a direct move would be overwritten. If
    // lastLocal_.x is 10 and the Transform now says 15, anchoredPosition_.x grows by 5.
    if (current != lastLocal_) anchoredPosition_ += current - lastLocal_;
    Rect parent = ParentLocalRect();
    Vec2 span = anchorMax_ - anchorMin_;
    // With a parent 400 wide, anchors 0.25 to 0.75 and a size delta of 20, the width is 400 * 0.5
    // + 20 = 220.
    size_ = parent.size() * span + sizeDelta_;
    Vec2 reference = parent.min() + parent.size() * (anchorMin_ + span * pivot_);
    Vec2 local = reference + anchoredPosition_;
    if (local != current) t.SetLocalPosition(Vec3(local, lp.z));
    lastLocal_ = local;
}

void RectTransform::UpdateLayoutTree() const {
    UpdateLayout();
    // Visiting order does not matter: each rectangle pulls its parent up to date through
    // ParentLocalRect.
    gameObject()->VisitSubtree(true, [this](const SceneObject& o) {
        if (&o != gameObject())
            if (auto* rt = o.GetComponent<RectTransform>()) rt->UpdateLayout();
        return true;
    });
}

Vec2 RectTransform::anchoredPosition() const {
    UpdateLayout();
    return anchoredPosition_;
}

Vec2 RectTransform::sizeDelta() const {
    UpdateLayout();
    return sizeDelta_;
}

void RectTransform::SetAnchorMin(const Vec2& v) {
    // Takes in a pending Transform move while the old values still hold; the other setters do the
    // same.
    UpdateLayout();
    anchorMin_ = v;
    UpdateLayoutTree();
}

void RectTransform::SetAnchorMax(const Vec2& v) {
    UpdateLayout();
    anchorMax_ = v;
    UpdateLayoutTree();
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    UpdateLayout();
    anchorMin_ = min;
    anchorMax_ = max;
    UpdateLayoutTree();
}

void RectTransform::SetPivot(const Vec2& v) {
    UpdateLayout();
    pivot_ = v;
    UpdateLayoutTree();
}

void RectTransform::SetAnchoredPosition(const Vec2& v) {
    // Without this call a pending move would be added on top of `v` by the update below.
    UpdateLayout();
    anchoredPosition_ = v;
    // Children sit relative to this object's pivot, which keeps its place in this rectangle.
    UpdateLayout();
}

void RectTransform::SetSizeDelta(const Vec2& v) {
    UpdateLayout();
    sizeDelta_ = v;
    UpdateLayoutTree();
}

Vec2 RectTransform::offsetMin() const {
    UpdateLayout();
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

Vec2 RectTransform::offsetMax() const {
    UpdateLayout();
    return anchoredPosition_ + sizeDelta_ * (Vec2(1) - pivot_);
}

void RectTransform::SetOffsetMin(const Vec2& v) {
    Vec2 change = v - offsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += change * (Vec2(1) - pivot_);
    UpdateLayoutTree();
}

// Mirror of SetOffsetMin: the position shifts by the pivot's share of the change, which keeps
// offsetMin in place.
void RectTransform::SetOffsetMax(const Vec2& v) {
    Vec2 change = v - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
    UpdateLayoutTree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    UpdateLayout();
    int i = static_cast<int>(axis);
    Rect parent = ParentLocalRect();
    // Solves the size formula for the delta: 220 wanted in a parent 400 wide with anchors 0.25 to
    // 0.75 gives 220 - 200 = 20.
    sizeDelta_[i] = size - parent.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    UpdateLayoutTree();
}

Rect RectTransform::rect() const {
    UpdateLayout();
    return Rect(-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y);
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    // Called before the Transform is used, since it also brings that up to date.
    Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint(Vec3(r.xMin(), r.yMin(), 0)),
            t.TransformPoint(Vec3(r.xMin(), r.yMax(), 0)),
            t.TransformPoint(Vec3(r.xMax(), r.yMax(), 0)),
            t.TransformPoint(Vec3(r.xMax(), r.yMin(), 0))};
}

Rect RectTransform::screenRect() const {
    std::array<Vec3, 4> corners = worldCorners();
    Canvas* c = canvas();
    if (c && !c->screenSpace()) {
        Camera* cam = c->eventCamera();
        if (!cam) return Rect();
        for (Vec3& p : corners) p = cam->WorldToScreenPoint(p);
    }
    // Takes the extremes of all four corners, because a rotated rectangle may have any of them
    // leftmost or lowest.
    Vec2 lo(corners[0]), hi(corners[0]);
    for (const Vec3& p : corners) {
        lo = glm::min(lo, Vec2(p));
        hi = glm::max(hi, Vec2(p));
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::ScreenPointToLocal(const Vec2& screenPoint, Vec2* local,
                                       float* distance) const {
    UpdateLayout();
    Canvas* c = canvas();
    bool world = c && !c->screenSpace();
    Vec3 origin, direction;
    if (world) {
        Camera* cam = c->eventCamera();
        if (!cam) return false;
        Ray ray = cam->ScreenPointToRay(screenPoint);
        origin = ray.origin;
        direction = ray.direction;
    } else {
        // Screen-space canvases lie in the plane z = 0 of pixel space; look straight along z.
        origin = Vec3(screenPoint, 0.0f);
        direction = Vec3(0, 0, 1);
    }
    Mat4 toLocal = transform().worldToLocal();
    // The ray is moved into local space, where the rectangle's plane is z = 0. The w of 1 applies
    // translation to the origin; the w of 0 keeps it off the direction.
    Vec3 o = Vec3(toLocal * Vec4(origin, 1.0f));
    Vec3 d = Vec3(toLocal * Vec4(direction, 0.0f));
    if (!(std::fabs(d.z) > 1e-12f)) return false;  // edge-on, or a degenerate (zero) scale
    // The local direction is not normalised, so `t` is also valid along the world ray. A local
    // origin z of 10 and direction z of -2 give t = 5.
    float t = -o.z / d.z;
    // In screen space a negative `t` is fine, as the plane may lie on either side of the starting
    // point.
    if (world && t < 0) return false;
    Vec3 p = o + d * t;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    if (local) *local = Vec2(p.x, p.y);
    if (distance) *distance = world ? t : 0.0f;
    return true;
}

}  // namespace platform
