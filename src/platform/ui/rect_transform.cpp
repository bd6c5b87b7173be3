/*
 * Computes a UI rectangle from its parent's size and its own anchors, pivot, position and size
 * delta, and writes the resulting pivot point into the object's Transform. Getters of derived
 * values first call UpdateLayout, which lays out the ancestors and then the object; a setter that
 * can affect children goes on with UpdateLayoutTree, which follows the pending marks downwards.
 * dirty_ says that a rectangle must be computed again, while the marks on the Transforms lead a
 * walk to it. lastLocal_ holds the x/y last written, so a move made from outside shows as a
 * difference and is taken into anchoredPosition_.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/check.h"
#include "platform/screen.h"
#include "platform/ui/canvas.h"

namespace platform {

namespace {
// Stays raised until a pass takes it, so several requests before that pass count as one.
bool g_layOutEverything = false;

// Marks `o` and every object above it up to the first one already marked (whose own parents are
// then marked too: a mark always has marks above it).
void MarkPending(SceneObject* o) {
    // A mark already on the object does not end the climb: after a re-parent it may be marked
    // while its new parents are not.
    o->transform().SetLayoutPendingBelow(true);
    for (SceneObject* p = o->transform().parentObject(); p && !p->transform().layoutPendingBelow();
         p = p->transform().parentObject())
        p->transform().SetLayoutPendingBelow(true);
}

// The marked objects of one subtree, parents before children; a mark is cleared once everything
// below it is done.
void LayOutMarked(SceneObject* o) {
    Transform& t = o->transform();
    if (!t.layoutPendingBelow()) return;
    // UpdateLayoutTree clears the mark itself. An object without a rectangle is only walked
    // through, so that rectangles further down are still reached.
    if (RectTransform* rt = RectTransform::Of(t))
        rt->UpdateLayoutTree();
    else {
        for (SceneObject* c : t.children()) LayOutMarked(c);
        t.SetLayoutPendingBelow(false);
    }
}
}  // namespace

RectTransform::~RectTransform() {
    if (!gameObject()) return;
    Transform& t = transform();
    // The link is cleared only while it still points here, so another rectangle's link is left
    // alone.
    if (t.layoutLink() == this) t.SetLayoutLink(nullptr);
    // Removed from a living object: its children now lie in a parent rectangle of size zero.
    if (destroyed() && !gameObject()->destroyed()) MarkChildrenDirty();
}

void RectTransform::OnAttached() {
    transform().SetLayoutLink(this);
    MarkLayoutDirty();
    // Until now the children lay in a parent rectangle of size zero, so their layout changes too.
    MarkChildrenDirty();
}

void RectTransform::OnTransformMoved() {
    // Moves written by the layout itself are no news, and a rectangle already dirty picks the move
    // up in Recompute.
    if (writing_ || dirty_) return;
    const Vec3& lp = transform().localPosition();
    if (lp.x != lastLocal_.x || lp.y != lastLocal_.y) MarkLayoutDirty();
}

void RectTransform::OnTransformParentChanged() {
    dirty_ = true;
    MarkPending(gameObject());
}

void RectTransform::MarkLayoutDirty() const {
    dirty_ = true;
    MarkPending(gameObject());
}

// Reaches direct children only; a child hands the change on to its own children when its size
// changes in turn.
void RectTransform::MarkChildrenDirty() const {
    for (SceneObject* c : transform().children())
        if (RectTransform* rt = Of(c->transform())) rt->MarkLayoutDirty();
}

void RectTransform::LayOutEverythingNextPass() {
    g_layOutEverything = true;
}

bool RectTransform::TakeLayOutEverything() {
    bool take = g_layOutEverything;
    g_layOutEverything = false;
    return take;
}

Canvas* RectTransform::canvas() const {
    if (canvasVersion_ != SceneObject::hierarchyVersion()) {
        canvasVersion_ = SceneObject::hierarchyVersion();
        canvas_ = nullptr;
        // The walk goes on to the root and a later find replaces an earlier one, so the outermost
        // canvas wins.
        for (SceneObject* o = gameObject(); o; o = o->transform().parentObject())
            if (Canvas* c = o->GetComponent<Canvas>()) canvas_ = c;
    }
    return canvas_;
}

RectTransform* RectTransform::parentRect() const {
    SceneObject* p = gameObject()->transform().parentObject();
    return p ? Of(p->transform()) : nullptr;
}

Canvas* RectTransform::ScreenCanvas() const {
    if (linksVersion_ != SceneObject::hierarchyVersion()) {
        linksVersion_ = SceneObject::hierarchyVersion();
        Canvas* c = gameObject()->GetComponent<Canvas>();
        rootCanvas_ = c && c->isRoot() ? c : nullptr;
    }
    // screenSpace() is asked on every call and not cached, so a canvas that changes its mode is
    // noticed without a new hierarchy version.
    return rootCanvas_ && rootCanvas_->screenSpace() ? rootCanvas_ : nullptr;
}

Rect RectTransform::ParentLocalRect() const {
    if (RectTransform* p = parentRect()) return p->rect();
    return Rect();
}

void RectTransform::UpdateLayout() const {
    // Ancestors come first, because UpdateSelf reads the parent's size and pivot as they stand.
    if (RectTransform* p = parentRect()) p->UpdateLayout();
    UpdateSelf();
}

void RectTransform::UpdateSelf() const {
    if (const Canvas* screen = ScreenCanvas()) {
        UpdateScreenRoot(*screen);
        return;
    }
    // The stored values came from the screen while this was a screen root, so they cannot be kept
    // once it is not.
    if (laidOutAsScreenRoot_) dirty_ = true;
    const Vec3& lp = transform().localPosition();
    if (dirty_ || lp.x != lastLocal_.x || lp.y != lastLocal_.y) Recompute();
}

void RectTransform::UpdateScreenRoot(const Canvas& canvas) const {
    // The canvas covers the screen: one world unit per pixel, origin at the screen's corner.
    Transform& t = transform();
    const int width = Screen::width(), height = Screen::height();
    // Position, rotation and scale are compared as well, so a root that was moved directly is put
    // back. With a parent object the shortcut is never taken, as the parent could move the canvas
    // in the world while its local values stay equal.
    if (!dirty_ && laidOutAsScreenRoot_ && width == rootWidth_ && height == rootHeight_ &&
        canvas.scaleFactor == rootScaleFactor_ && canvas.referenceResolution == rootReference_ &&
        canvas.matchWidthOrHeight == rootMatch_ && !t.parentObject() &&
        t.localPosition() == Vec3(lastLocal_, 0.0f) && t.localRotation() == QuatIdentity() &&
        t.localScale() == Vec3(rootScale_, rootScale_, rootScale_))
        return;
    dirty_ = false;
    laidOutAsScreenRoot_ = true;
    rootWidth_ = width;
    rootHeight_ = height;
    rootScaleFactor_ = canvas.scaleFactor;
    rootReference_ = canvas.referenceResolution;
    rootMatch_ = canvas.matchWidthOrHeight;
    Vec2 screen(static_cast<float>(width), static_cast<float>(height));
    float scale = canvas.effectiveScale();
    rootScale_ = scale;
    const Vec2 before = size_;
    // The size is in canvas units but the position in pixels: a 1920 x 1080 screen at scale 2
    // gives a size of 960 x 540, and a centred pivot lies at (960, 540).
    size_ = screen / scale;
    sizeDelta_ = size_;
    writing_ = true;
    t.SetPosition(Vec3(pivot_ * screen, 0.0f));
    t.SetRotation(QuatIdentity());
    t.SetLocalScale(Vec3(scale, scale, scale));
    writing_ = false;
    // SetPosition took a world position, so the local one is read back for later comparisons.
    Vec3 lp = t.localPosition();
    lastLocal_ = Vec2(lp.x, lp.y);
    anchoredPosition_ = pivot_ * screen;
    if (size_ != before) MarkChildrenDirty();
}

void RectTransform::Recompute() const {
    dirty_ = false;
    laidOutAsScreenRoot_ = false;
    Transform& t = transform();
    Vec3 lp = t.localPosition();
    Vec2 current(lp.x, lp.y);
    // A direct move becomes part of the anchored position: if (10, 0) was written last and a tween
    // has set (25, 0), anchoredPosition_ grows by (15, 0).
    if (current != lastLocal_) anchoredPosition_ += current - lastLocal_;
    Rect parent;
    // The fields are read directly because UpdateLayout has just laid out the parent; rect() would
    // climb through the ancestors again.
    if (const RectTransform* p = parentRect())
        parent = Rect(-p->pivot_.x * p->size_.x, -p->pivot_.y * p->size_.y, p->size_.x, p->size_.y);
    Vec2 span = anchorMax_ - anchorMin_;
    const Vec2 before = size_;
    // Example: parent 200 x 100 with a centred pivot, so its minimum is (-100, -50); anchors (0,
    // 0) to (1, 0), pivot (0.5, 0.5), size delta (-20, 30), anchored position (0, 15). The size is
    // (180, 30), the reference point (0, -50) and the local position (0, -35).
    size_ = parent.size() * span + sizeDelta_;
    Vec2 reference = parent.min() + parent.size() * (anchorMin_ + span * pivot_);
    Vec2 local = reference + anchoredPosition_;
    lastLocal_ = local;
    if (local != current) {
        writing_ = true;
        t.SetLocalPosition(Vec3(local, lp.z));
        writing_ = false;
    }
    // A rectangle that only moved leaves its children alone, since their local layout depends on
    // its size and pivot.
    if (size_ != before) MarkChildrenDirty();
}

void RectTransform::UpdateLayoutTree() const {
    UpdateLayout();
    Transform& t = transform();
    // Asked after UpdateLayout, which may have marked the children a moment ago.
    if (!t.layoutPendingBelow()) return;
    for (SceneObject* c : t.children()) LayOutMarked(c);
    // Cleared last, so that marks still waiting below keep a marked object above them.
    t.SetLayoutPendingBelow(false);
}

void RectTransform::UpdateLayoutTreeWhole() const {
    // Marking the rectangles first lets the ordinary marked walk do the whole layout.
    gameObject()->VisitSubtree(true, [](const SceneObject& o) {
        if (RectTransform* rt = Of(o.transform())) rt->MarkLayoutDirty();
        return true;
    });
    UpdateLayoutTree();
}

Vec2 RectTransform::anchoredPosition() const {
    // A pending direct move is added to the value here, so it must run before the read.
    UpdateLayout();
    return anchoredPosition_;
}

Vec2 RectTransform::sizeDelta() const {
    UpdateLayout();
    return sizeDelta_;
}

namespace {
// The message of a layout setter given a value that is not a number.
std::string NotANumber(const RectTransform& rect, const char* setter) {
    return std::string("ui: ") + setter + " of \"" + rect.gameObject()->name +
           "\" to a value that is not a number";
}
}  // namespace

void RectTransform::SetAnchorMin(const Vec2& v) {
    // A NaN is unequal even to itself: once written as a position it would look like a new move at
    // every read and stay in anchoredPosition_ for good.
    PLATFORM_DEBUG_CHECK(IsFinite(v), NotANumber(*this, "SetAnchorMin"));
    UpdateLayout();
    // The anchored position and size delta are kept, so the rectangle itself changes: in a parent
    // 200 wide with a size delta of 100, going from anchors 0.5 to 0.5 to anchors 0 to 0.5 widens
    // it from 100 to 200.
    anchorMin_ = v;
    MarkLayoutDirty();
    UpdateLayoutTree();
}

void RectTransform::SetAnchorMax(const Vec2& v) {
    PLATFORM_DEBUG_CHECK(IsFinite(v), NotANumber(*this, "SetAnchorMax"));
    UpdateLayout();
    anchorMax_ = v;
    MarkLayoutDirty();
    UpdateLayoutTree();
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    PLATFORM_DEBUG_CHECK(IsFinite(min) && IsFinite(max), NotANumber(*this, "SetAnchors"));
    // Setting both anchors together costs one layout, where two separate setters would also lay
    // out the state between them.
    UpdateLayout();
    anchorMin_ = min;
    anchorMax_ = max;
    MarkLayoutDirty();
    UpdateLayoutTree();
}

void RectTransform::SetPivot(const Vec2& v) {
    PLATFORM_DEBUG_CHECK(IsFinite(v), NotANumber(*this, "SetPivot"));
    UpdateLayout();
    pivot_ = v;
    // The children's parent rectangle starts at minus the pivot: they move with it.
    MarkLayoutDirty();
    // Needed here because Recompute marks children only when the size changes, and a new pivot
    // leaves the size as it was.
    MarkChildrenDirty();
    UpdateLayoutTree();
}

void RectTransform::SetAnchoredPosition(const Vec2& v) {
    PLATFORM_DEBUG_CHECK(IsFinite(v), NotANumber(*this, "SetAnchoredPosition"));
    // Takes in a pending direct move first; otherwise Recompute would add it on top of the new
    // value.
    UpdateLayout();
    anchoredPosition_ = v;
    // Children sit relative to this object's pivot, which keeps its place in this rectangle.
    dirty_ = true;
    // The size stays the same, so this object alone is laid out, at once, without marks or a walk
    // below.
    UpdateLayout();
}

void RectTransform::SetSizeDelta(const Vec2& v) {
    PLATFORM_DEBUG_CHECK(IsFinite(v), NotANumber(*this, "SetSizeDelta"));
    UpdateLayout();
    // On a screen-space root canvas this does not last: UpdateScreenRoot sets it to the screen's
    // size again.
    sizeDelta_ = v;
    MarkLayoutDirty();
    UpdateLayoutTree();
}

Vec2 RectTransform::offsetMin() const {
    UpdateLayout();
    // With anchored position 10, size delta 100 and pivot 0.5 along one axis, offsetMin is 10 - 50
    // = -40 and offsetMax is 10 + 50 = 60.
    return anchoredPosition_ - sizeDelta_ * pivot_;
}

Vec2 RectTransform::offsetMax() const {
    UpdateLayout();
    return anchoredPosition_ + sizeDelta_ * (Vec2(1) - pivot_);
}

void RectTransform::SetOffsetMin(const Vec2& v) {
    PLATFORM_DEBUG_CHECK(IsFinite(v), NotANumber(*this, "SetOffsetMin"));
    Vec2 change = v - offsetMin();
    sizeDelta_ -= change;
    // Moves the pivot just enough to hold offsetMax. From offsets -40 and 60 with pivot 0.5,
    // setting -20 gives a change of 20, size delta 80 and anchored position 20, so the upper edge
    // stays at 20 + 40 = 60.
    anchoredPosition_ += change * (Vec2(1) - pivot_);
    MarkLayoutDirty();
    UpdateLayoutTree();
}

void RectTransform::SetOffsetMax(const Vec2& v) {
    PLATFORM_DEBUG_CHECK(IsFinite(v), NotANumber(*this, "SetOffsetMax"));
    Vec2 change = v - offsetMax();
    sizeDelta_ += change;
    // The mirror case, holding offsetMin: the pivot moves by its own fraction of the growth.
    anchoredPosition_ += change * pivot_;
    MarkLayoutDirty();
    UpdateLayoutTree();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    PLATFORM_DEBUG_CHECK(IsFinite(size), NotANumber(*this, "SetSizeWithCurrentAnchors"));
    UpdateLayout();
    int i = static_cast<int>(axis);
    Rect parent = ParentLocalRect();
    // Solves size = parent * span + delta for the delta: 150 wanted in a parent of 200 with
    // anchors 0 to 1 gives -50.
    sizeDelta_[i] = size - parent.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    MarkLayoutDirty();
    UpdateLayoutTree();
}

Rect RectTransform::rect() const {
    UpdateLayout();
    return Rect(-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y);
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    // rect() runs the layout, so the Transform used below already has its new position.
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
    // Rotation or the camera can put the corners in any order, so the box is taken over all four.
    Vec2 lo(corners[0]), hi(corners[0]);
    for (const Vec3& p : corners) {
        lo = glm::min(lo, Vec2(p));
        hi = glm::max(hi, Vec2(p));
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::ScreenPointToLocal(const Vec2& screenPoint, Vec2* local,
                                       float* distance) const {
    // Must come before worldToLocal is read, or the matrix could belong to an old layout.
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
    Vec3 o = Vec3(toLocal * Vec4(origin, 1.0f));
    // The w of 0 keeps translation out of the direction. It is not normalized, so t means the same
    // along the local and the world ray.
    Vec3 d = Vec3(toLocal * Vec4(direction, 0.0f));
    // Written as a negated comparison so that a NaN is turned away too.
    if (!(std::fabs(d.z) > 1e-12f)) return false;  // edge-on, or a degenerate (zero) scale
    float t = -o.z / d.z;
    // Only a camera has a behind; for a screen-space canvas a negative t is as good as a positive
    // one.
    if (world && t < 0) return false;
    Vec3 p = o + d * t;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    // The outputs are written only on success, and either may be null.
    if (local) *local = Vec2(p.x, p.y);
    if (distance) *distance = world ? t : 0.0f;
    return true;
}

}  // namespace platform
