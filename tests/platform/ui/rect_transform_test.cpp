/*
 * Checks how anchors, pivot, position and size become a rectangle, first inside a plain parent and
 * then in screen pixels under a canvas. Further tests resize parents, move Transforms directly and
 * change the tree. Rectangle getters must be right at once, without a frame, while the per-frame
 * pass is judged by comparing its result with a layout of the whole tree.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_builders.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
class RectTransformTest : public testing_support::RuntimeTest {};

void ExpectNear(const Vec2& actual, const Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// The child's rectangle in its parent's local coordinates (origin at the parent's pivot).
Rect InParent(const RectTransform& child) {
    // rect() is measured from the child's own pivot, and localPosition is where that pivot stands
    // in the parent. In the first case below, (-50, -25) plus (10, 20) gives (-40, -5).
    Rect r = child.rect();
    Vec3 p = child.transform().localPosition();
    return Rect(r.x + p.x, r.y + p.y, r.width, r.height);
}
}  // namespace

TEST_F(RectTransformTest, PlacesRectanglesFromAnchorsPivotAndSize) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;  // in the 400 x 200 parent, whose pivot is its centre
    };
    // The size is the span between the anchors plus the given size: with the inset, 400 - 20 = 380
    // by 200 - 20 = 180. The position moves the pivot away from the anchors: in the top-left case
    // the pivot lands at (-200 + 10, 100 - 10) = (-190, 90), and as it is the box's own top-left
    // corner, the box reaches down to y 40.
    const Case cases[] = {
        {"point anchors at the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         Rect(-40, -5, 100, 50)},
        {"stretched with an inset",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         Rect(-190, -90, 380, 180)},
        {"top-left corner, pivot at the corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -10},
         {50, 50},
         Rect(-190, 40, 50, 50)},
        {"stretched across, pivot at the bottom",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0},
         {0, 5},
         {-40, 30},
         Rect(-180, 5, 360, 30)},
        {"stretched over the middle, pivot top-right",
         {0.25f, 0.25f},
         {0.75f, 0.75f},
         {1, 1},
         {0, 0},
         {0, 0},
         Rect(-100, -50, 200, 100)},
    };
    SceneObject* parentObject = rt().CreateObject("Panel");
    auto* parent = parentObject->AddComponent<RectTransform>();
    // This parent has no rectangle above it to stretch in, so the size delta is its full size.
    parent->SetSizeDelta({400, 200});
    for (const Case& c : cases) {
        RectTransform* child = ui::MakeRect(parentObject, c.name, c.anchorMin, c.anchorMax,
                                            c.position, c.size, c.pivot);
        Rect r = InParent(*child);
        ExpectNear(r.min(), c.expected.min(), c.name);
        ExpectNear(r.size(), c.expected.size(), c.name);
        // The position must read back as it was set, although the Transform holds a different
        // number whenever the anchors are away from the parent's pivot.
        ExpectNear(child->anchoredPosition(), c.position, c.name);
    }
}

TEST_F(RectTransformTest, ScreenCanvasCoversTheScreenInPixels) {
    struct Case {
        float scaleFactor;
        Rect expected;  // screen pixels of a 100 x 50 box pinned 0 from the top-right corner
    };
    // At scale 1 the box ends at (1080, 1920) and starts 100 and 50 pixels before it, at (980,
    // 1870). At scale 2 the same box covers 200 x 100 pixels and starts at (880, 1820), while the
    // canvas shrinks to 540 x 960 units.
    for (const Case& c : {Case{1, Rect(980, 1870, 100, 50)}, Case{2, Rect(880, 1820, 200, 100)}}) {
        // Each scale gets a fresh runtime. Objects from the previous turn are gone after this,
        // which is why the canvas and the box are made inside the loop.
        Runtime::Reset();
        Canvas* canvas = ui::MakeCanvas("Canvas");
        canvas->scaleFactor = c.scaleFactor;
        RectTransform* box =
            ui::MakeRect(canvas, "Box", ui::kTopRight, ui::kTopRight, {0, 0}, {100, 50}, {1, 1});
        Rect r = box->screenRect();
        ExpectNear(r.min(), c.expected.min(), "min");
        ExpectNear(r.size(), c.expected.size(), "size");
        ExpectNear(canvas->size(), Vec2(1080, 1920) / c.scaleFactor, "canvas size");
    }
}

TEST_F(RectTransformTest, KeepsAnchoredLayoutWhenParentResizesAndAdoptsDirectMoves) {
    Canvas* canvas = ui::MakeCanvas("Canvas");
    RectTransform* panel =
        ui::MakeRect(canvas, "Panel", ui::kCenter, ui::kCenter, {0, 0}, {400, 200});
    RectTransform* corner =
        ui::MakeRect(panel, "Corner", ui::kTopRight, ui::kTopRight, {-10, -10}, {20, 20});

    // No frame runs between the resize and the check, so screenRect has to bring the layout up to
    // date when asked.
    panel->SetSizeDelta({600, 300});
    // Pinned to the top-right corner of the bigger panel (screen centre 540, 960).
    ExpectNear(corner->screenRect().center(), Vec2(540 + 300 - 10, 960 + 150 - 10), "after resize");

    // A tween of the Transform moves the rectangle and becomes its anchored position.
    Vec3 p = corner->transform().localPosition();
    // Moving up by 5 turns the anchored offset of -10 into -5. The resize that follows must keep
    // the new offset and put the centre at y 960 + 100 - 5 = 1055; with the old offset it would
    // fall back to 1050.
    corner->transform().SetLocalPosition(p + Vec3(0, 5, 0));
    ExpectNear(corner->anchoredPosition(), Vec2(-10, -5), "after a direct move");
    panel->SetSizeDelta({400, 200});
    ExpectNear(corner->screenRect().center(), Vec2(540 + 200 - 10, 960 + 100 - 5), "kept");
}

// The per-frame pass lays out only what was marked: after each kind of change and one frame, with
// no getter asked in between, every object stands where laying the whole tree out again puts it.
TEST_F(RectTransformTest, FramePassFollowsEveryKindOfChange) {
    Canvas* canvas = ui::MakeCanvas("Canvas");
    RectTransform* left = ui::MakeRect(canvas, "Left", ui::kLeft, ui::kLeft, {300, 0}, {400, 200});
    RectTransform* right =
        ui::MakeRect(canvas, "Right", ui::kTopRight, ui::kTopRight, {-200, -200}, {200, 300});
    // Breaks the chain of rectangles: Under has anchors but its direct parent has no rectangle to
    // anchor to, and it must still follow when Left moves.
    SceneObject* plain = rt().CreateObject("Plain", left->gameObject());  // no rectangle
    RectTransform* corner =
        ui::MakeRect(left, "Corner", ui::kTopRight, ui::kTopRight, {-10, -10}, {20, 20});
    // Stretched along the bottom of Corner, so a change to Left has to travel two levels down to
    // reach it.
    RectTransform* strip = ui::MakeRect(corner, "Strip", {0, 0}, {1, 0}, {0, 5}, {0, 4}, {0, 0});
    RectTransform* under =
        ui::MakeRect(plain, "Under", ui::kTopRight, ui::kTopRight, {0, 0}, {8, 8});
    const std::vector<SceneObject*> objects = {left->gameObject(), right->gameObject(),
                                               corner->gameObject(), strip->gameObject(),
                                               under->gameObject()};
    // Reads Transforms and no rectangle, because a rectangle getter may update the layout itself
    // and hide something the frame pass missed.
    auto positions = [&] {
        std::vector<Vec3> out;
        for (SceneObject* o : objects) out.push_back(o->transform().position());
        return out;
    };
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes add up, each starting from the tree the one before left behind, so their order
    // matters: Corner must go to Right before it can come back to Left. Removing Left's rectangle
    // comes last because earlier entries still use that pointer. Only the component is destroyed;
    // the objects being compared stay alive.
    const Change changes[] = {
        {"screen resized", [] { Screen::SetSize(720, 1600); }},
        {"canvas scale set", [&] { canvas->scaleFactor = 1.5f; }},
        {"parent moved by its transform",
         [&] {
             left->transform().SetLocalPosition(left->transform().localPosition() + Vec3(7, 3, 0));
         }},
        {"child tweened", [&] { corner->transform().Translate(Vec3(-4, 2, 0)); }},
        {"re-parented, keeping local values",
         [&] { corner->transform().SetParent(right->gameObject(), false); }},
        {"re-parented, keeping the world place",
         [&] { corner->transform().SetParent(left->gameObject(), true); }},
        {"parent's rectangle removed", [&] { rt().DestroyImmediate(left); }},
    };
    for (const Change& change : changes) {
        change.apply();
        rt().Frame(1.0f / 60);
        const std::vector<Vec3> framed = positions();
        // Must come after the framed positions are read, since it overwrites them with the
        // reference layout. The comparison is exact, so both ways have to arrive at the same
        // floats.
        canvas->rectTransform()->UpdateLayoutTreeWhole();
        const std::vector<Vec3> whole = positions();
        for (size_t i = 0; i < objects.size(); ++i)
            EXPECT_EQ(framed[i], whole[i]) << change.name << ": " << objects[i]->name;
    }
    // The screen size is static and the first change altered it; other tests count on 1080 x 1920.
    Screen::SetSize(1080, 1920);
}
