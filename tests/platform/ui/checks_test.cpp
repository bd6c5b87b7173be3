// Misuse at the UI entries: layout and slider values that are not numbers, slider parts that are
// being destroyed, bitmaps of impossible sizes or with no pixels. Each logs and the widget, the
// rectangle or the picture stays as it was.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/runtime.h"
#include "platform/ui/picture.h"
#include "platform/ui/ui_builders.h"
#include "support/check_table.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
using testing_support::kInf;
using testing_support::kNaN;

// Hands its own rectangle to a slider as its object is destroyed.
class FillsWhileDestroyed : public Component {
  public:
    // Has to be set before the object is destroyed, as OnDestroy uses it without a null check.
    Slider* slider = nullptr;
    bool handle = false;

  protected:
    // Runs inside DestroyImmediate, when the rectangle can still be fetched but its object is
    // already going away. That is the moment at which the slider has to refuse it, or it would
    // keep a pointer to a dead part.
    void OnDestroy() override {
        RectTransform* rect = GetComponent<RectTransform>();
        handle ? slider->SetHandleRect(rect) : slider->SetFillRect(rect);
    }
};
class UiChecks : public testing_support::RuntimeTest {};
}  // namespace

// Each table row pairs a bad call with a piece of the log line it must cause. All rows share one
// panel and one slider, so a row that changes the slider affects the rows after it.
TEST_F(UiChecks, MisuseLogsAndLeavesTheWidgetAsItWas) {
    Canvas* canvas = ui::MakeCanvas("Canvas");
    RectTransform* panel =
        ui::MakeRect(canvas, "Panel", ui::kCenter, ui::kCenter, {10, 20}, {300, 200});
    Slider* slider = ui::MakeSlider(canvas, "Bar", ui::kCenter, ui::kCenter, {0, 0}, {800, 100});
    slider->SetValue(0.25f);
    Image* fill = slider->gameObject()->FindDescendant("Fill")->GetComponent<Image>();
    // Both snapshots are taken before any bad call, and every setter is compared with them. A NaN
    // that reached the position would fail the comparison by itself, since NaN equals nothing.
    const Rect before = panel->rect();
    const Vec2 position = panel->anchoredPosition();
    // Both fields are filled in before DestroyImmediate because OnDestroy reads them during that
    // call. After it, doomed and c must not be used.
    auto destroyWhileFilling = [slider](bool handle) {
        RectTransform* doomed = ui::MakeRect(nullptr, "Doomed", ui::kCenter, ui::kCenter, {}, {});
        auto* c = doomed->gameObject()->AddComponent<FillsWhileDestroyed>();
        c->slider = slider;
        c->handle = handle;
        Runtime::Get().DestroyImmediate(doomed->gameObject());
    };
    // Every layout setter, given a value that is not a number.
    const Vec2 bad(kNaN, 0);
    // The lambdas hold references to locals of this test, so they may only be called from inside
    // it. The last one passes infinity instead of NaN: the setters refuse every value that is not
    // finite with the same message.
    const std::function<void()> setters[] = {
        [&] { panel->SetAnchorMin(bad); },
        [&] { panel->SetAnchorMax(bad); },
        [&] { panel->SetAnchors(ui::kCenter, bad); },
        [&] { panel->SetPivot(bad); },
        [&] { panel->SetAnchoredPosition(bad); },
        [&] { panel->SetSizeDelta(bad); },
        [&] { panel->SetOffsetMin(bad); },
        [&] { panel->SetOffsetMax(bad); },
        [&] { panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, kInf); },
    };
    // One table per setter, so that a setter which stays silent cannot hide behind the log line of
    // another.
    for (const auto& set : setters)
        testing_support::ExpectEachCheckLogs({
            {"a layout value that is not a number",
             [&] {
                 set();
                 EXPECT_EQ(panel->rect(), before);
                 EXPECT_EQ(panel->anchoredPosition(), position);
             },
             "of \"Panel\" to a value that is not a number"},
        });
    testing_support::ExpectEachCheckLogs({
        {"a slider value that is not a number",
         [&] {
             slider->SetValue(kNaN);
             // The slider runs from 0 to 1, so a normalized 0.5 is also the value 0.5. The next
             // call goes back to 0.25, which a float holds exactly, so the check can compare
             // without a tolerance.
             slider->SetNormalizedValue(0.5f);  // a good call still works
             slider->SetValue(0.25f);
             EXPECT_EQ(slider->value(), 0.25f);
         },
         "ui: slider \"Bar\" set to a value that is not a number"},
        {"an infinite slider minimum",
         [&] {
             slider->SetMinValue(-kInf);
             EXPECT_EQ(slider->minValue(), 0.0f);
         },
         "ui: SetMinValue of slider \"Bar\""},
        {"a slider maximum that is not a number",
         [&] {
             slider->SetMaxValue(kNaN);
             EXPECT_EQ(slider->maxValue(), 1.0f);
         },
         "ui: SetMaxValue of slider \"Bar\""},
        {"a fill being destroyed",
         [&] {
             // False picks SetFillRect. The slider then moves to 0.5, and on a 0 to 1 range the
             // right anchor of the old fill must follow to exactly 0.5. Had the slider let go of
             // that fill, the anchor would have stayed at its earlier place.
             destroyWhileFilling(false);
             slider->SetValue(0.5f);
             EXPECT_EQ(fill->rectTransform()->anchorMax().x, 0.5f);  // the old fill still fills
         },
         "ui: SetFillRect of slider \"Bar\" to a rectangle that is destroyed"},
        {"a handle being destroyed", [&] { destroyWhileFilling(true); },
         "ui: SetHandleRect of slider \"Bar\" to a rectangle that is destroyed"},
        {"a fill amount that is not a number",
         [&] {
             fill->SetFillAmount(kNaN);
             EXPECT_EQ(fill->fillAmount(), 1.0f);
         },
         "ui: SetFillAmount of \"Fill\""},
        {"a bitmap of negative width",
         [] {
             // A refused size leaves both sides at zero: the height of 8 was acceptable alone but
             // is dropped along with the width of -4.
             Bitmap b(-4, 8);
             EXPECT_TRUE(b.empty());
             EXPECT_EQ(b.height(), 0);
         },
         "picture: a bitmap of -4 x 8 pixels"},
        {"a bitmap taller than any texture", [] { EXPECT_TRUE(Bitmap(16, 1 << 20).empty()); },
         "picture: a bitmap of 16 x 1048576"},
        {"a copy of no pixels",
         [] {
             Bitmap b = Bitmap::FromPixels(2, 2, nullptr);
             EXPECT_TRUE(b.empty());
             EXPECT_EQ(b.width(), 0);
         },
         "picture: FromPixels of 2 x 2 pixels with no pixels"},
        {"a baked picture of no pixels",
         [] {
             // Compared with the count just before the call and not with a fixed number, so the
             // check does not depend on which pictures are already registered.
             const int count = PictureRegistry::Count();
             EXPECT_FALSE(PictureRegistry::AddBaked("Nothing", 4, 4, Vec4(0), nullptr));
             EXPECT_EQ(PictureRegistry::Count(), count);
         },
         "picture: AddBaked of \"Nothing\", 4 x 4 pixels with no pixels"},
    });
}
