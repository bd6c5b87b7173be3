/*
 * Drives a slider by code and by finger and checks its value, its reports and the anchors of its
 * fill and handle. The bar is 800 pixels long and centred on the screen, so a touch position
 * converts to a value by simple division. The anchor table covers the four directions; the other
 * tests use a left-to-right bar and its starting range of 0..1 unless they change it.
 */
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/ui/ui_builders.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
class SliderTest : public testing_support::RuntimeTest {
  protected:
    // Leaves the new canvas in the fixture and returns the slider. The look asks for a handle
    // because the anchor test reads handleRect().
    Slider* Make(SliderDirection direction) {
        canvas = ui::MakeCanvas("Canvas");
        ui::SliderLook look;
        look.withHandle = true;
        // 800 x 100 horizontally, 100 x 800 vertically, centred on the screen.
        bool vertical =
            direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
        Vec2 size = vertical ? Vec2(100, 800) : Vec2(800, 100);
        return ui::MakeSlider(canvas, "Bar", ui::kCenter, ui::kCenter, {0, 0}, size, direction,
                              look);
    }
    Canvas* canvas = nullptr;
};

// The listener is a plain function without an object, so it finds its list through the static
// pointer, which must be set before the slider reports anything.
struct Heard {
    std::vector<float> values;
    static inline Heard* current = nullptr;
    static void Note(float v) { current->values.push_back(v); }
};
}  // namespace

TEST_F(SliderTest, FillAndHandleAnchorsFollowTheNormalisedValue) {
    // Across the bar the anchors span 0..1. Along it the fill runs from the starting end to the
    // value, and the handle's two anchors meet at the value. For RightToLeft at 4, the normalised
    // value is (4 - 2) / 4 = 0.5, so the fill covers 0.5..1 and the handle sits at 0.5.
    struct Case {
        SliderDirection direction;
        float value;
        Vec2 fillMin, fillMax, handleMin, handleMax;
    };
    using D = SliderDirection;
    // The range is 2..6, so 2, 4 and 6 are the minimum, the middle and the maximum.
    const Case cases[] = {
        {D::LeftToRight, 2, {0, 0}, {0, 1}, {0, 0}, {0, 1}},
        {D::LeftToRight, 4, {0, 0}, {0.5f, 1}, {0.5f, 0}, {0.5f, 1}},
        {D::LeftToRight, 6, {0, 0}, {1, 1}, {1, 0}, {1, 1}},
        {D::RightToLeft, 2, {1, 0}, {1, 1}, {1, 0}, {1, 1}},
        {D::RightToLeft, 4, {0.5f, 0}, {1, 1}, {0.5f, 0}, {0.5f, 1}},
        {D::RightToLeft, 6, {0, 0}, {1, 1}, {0, 0}, {0, 1}},
        {D::BottomToTop, 2, {0, 0}, {1, 0}, {0, 0}, {1, 0}},
        {D::BottomToTop, 4, {0, 0}, {1, 0.5f}, {0, 0.5f}, {1, 0.5f}},
        {D::BottomToTop, 6, {0, 0}, {1, 1}, {0, 1}, {1, 1}},
        {D::TopToBottom, 2, {0, 1}, {1, 1}, {0, 1}, {1, 1}},
        {D::TopToBottom, 4, {0, 0.5f}, {1, 1}, {0, 0.5f}, {1, 0.5f}},
        {D::TopToBottom, 6, {0, 0}, {1, 1}, {0, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        Runtime::Reset();
        Slider* s = Make(c.direction);
        // The range is set before the value, which would otherwise be clamped to the starting
        // range.
        s->SetMinValue(2);
        s->SetMaxValue(6);
        s->SetValue(c.value);
        SCOPED_TRACE(testing::Message()
                     << "direction " << static_cast<int>(c.direction) << ", value " << c.value);
        // Exact comparison works because the normalised values are 0, 0.5 and 1, which floats hold
        // exactly.
        EXPECT_EQ(s->fillRect()->anchorMin(), c.fillMin);
        EXPECT_EQ(s->fillRect()->anchorMax(), c.fillMax);
        EXPECT_EQ(s->handleRect()->anchorMin(), c.handleMin);
        EXPECT_EQ(s->handleRect()->anchorMax(), c.handleMax);
        EXPECT_FLOAT_EQ(s->normalizedValue(), (c.value - 2) / 4);
    }
}

TEST_F(SliderTest, ClampsRoundsAndReportsOnlyChanges) {
    Slider* s = Make(SliderDirection::LeftToRight);
    Heard heard;
    Heard::current = &heard;
    s->onValueChanged.Subscribe(&Heard::Note);
    // The value 0 lies inside the wider range, so this reports nothing.
    s->SetMaxValue(5);
    s->SetValue(7);  // clamped to 5
    s->SetValue(5);  // no change, no report
    // 5 is already whole, so turning rounding on changes nothing and stays silent.
    s->SetWholeNumbers(true);
    s->SetValue(2.6f);  // rounded to 3
    s->SetMaxValue(2);  // the value follows the smaller range
    s->SetValueWithoutNotify(0);
    // Three reports for the whole sequence; the final step to 0 changes the value but is missing
    // from the list.
    EXPECT_EQ(heard.values, (std::vector<float>{5, 3, 2}));
    EXPECT_EQ(s->value(), 0);
}

TEST_F(SliderTest, FollowsAFingerOnlyWhenInteractable) {
    Slider* s = Make(SliderDirection::LeftToRight);  // spans x 140..940 on screen
    ASSERT_TRUE(s->GetComponentInChildren<Image>());
    Input::Down(0, {340, 960});
    Frames(1);
    // The bar starts at x 140, so the value is (340 - 140) / 800 = 0.25.
    EXPECT_NEAR(s->value(), 0.25f, 1e-4f);
    Input::Move(0, {740, 960});
    Frames(1);
    EXPECT_NEAR(s->value(), 0.75f, 1e-4f);
    Input::Up(0);
    // Lets the lift pass before finger 0 is used again below.
    Frames(2);

    s->interactable = false;
    Input::Down(0, {240, 960});
    // An interactable slider would end at (900 - 140) / 800 = 0.95 here.
    Input::Move(0, {900, 960});
    Frames(2);
    EXPECT_NEAR(s->value(), 0.75f, 1e-4f);
}
