#include <gtest/gtest.h>

#include <vector>

#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_builders.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
// Two buttons side by side in the middle of the screen: Left spans x 140..540, Right 540..940
// (touch Right at x 740), both y 860..1060; the rest of the screen is empty.
class ButtonTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Canvas* canvas = ui::MakeCanvas("Canvas");
        left = ui::MakeButton(canvas, "Left", {}, ui::kCenter, ui::kCenter, {-200, 0}, {400, 200},
                              "Left");
        right = ui::MakeButton(canvas, "Right", {}, ui::kCenter, ui::kCenter, {200, 0}, {400, 200});
        left->AddListener([this] { ++leftPresses; });
        right->AddListener([this] { ++rightPresses; });
    }
    static constexpr Vec2 kOnLeft{340, 960}, kOnRight{740, 960}, kEmpty{540, 300};
    Button* left = nullptr;
    Button* right = nullptr;
    int leftPresses = 0, rightPresses = 0;
};

struct Counter : Component {
    int presses = 0;
    void Pressed() { ++presses; }
};
}  // namespace

TEST_F(ButtonTest, PressesOnlyOnReleaseOverItself) {
    Input::Down(0, kOnLeft);
    Frames(3);
    EXPECT_EQ(leftPresses, 0);  // holding does not press
    EXPECT_TRUE(left->pressed());
    Input::Move(0, kOnLeft + Vec2(6, 4));  // the jitter of a resting finger
    Input::Up(0);
    Frames(1);
    EXPECT_EQ(leftPresses, 1);  // lifted over itself, in the lift frame
    EXPECT_FALSE(left->pressed());

    // Lifted over the other button or over nothing: no press anywhere.
    for (Vec2 lift : {kOnRight, kEmpty}) {
        Input::Down(0, kOnLeft);
        Frames(1);
        Input::Move(0, lift);
        Frames(1);
        Input::Up(0);
        Frames(1);
    }
    EXPECT_EQ(leftPresses, 1);
    EXPECT_EQ(rightPresses, 0);
}

TEST_F(ButtonTest, IgnoresAPressThatBeganElsewhere) {
    for (Vec2 start : {kEmpty, kOnLeft}) {
        Input::Down(0, start);
        Frames(1);
        Input::Move(0, kOnRight);
        Frames(1);
        Input::Up(0);
        Frames(1);
    }
    EXPECT_EQ(rightPresses, 0);
    EXPECT_EQ(leftPresses, 0);
}

TEST_F(ButtonTest, DoesNotPressWhenNotInteractable) {
    // Not pressable from the start: the finger's press and lift do nothing.
    left->interactable = false;
    Input::Down(0, kOnLeft);
    Frames(1);
    Input::Up(0);
    Frames(1);
    left->Press();
    EXPECT_EQ(leftPresses, 0);

    // Made unpressable while held: the lift does nothing either.
    left->interactable = true;
    Input::Down(0, kOnLeft);
    Frames(1);
    left->interactable = false;
    Input::Up(0);
    Frames(1);
    EXPECT_EQ(leftPresses, 0);

    // Pressable again, bound to a component's method through onClick.
    left->interactable = true;
    auto* counter = rt().CreateObject("Counter")->AddComponent<Counter>();
    left->onClick.Subscribe(counter, &Counter::Pressed);
    Input::Down(0, kOnLeft);
    Frames(1);
    Input::Up(0);
    Frames(1);
    EXPECT_EQ(leftPresses, 1);
    EXPECT_EQ(counter->presses, 1);
}

// A press clicks only when its finger stays within the tap slop (1 % of the short side: 10.8 px
// here) and no other finger touches the screen meanwhile: a drag or a pinch that happens to start
// or end on a button presses nothing.
TEST_F(ButtonTest, DragsAndSecondFingersNeverClick) {
    const float slop = Input::TapSlop();
    ASSERT_NEAR(slop, 10.8f, 1e-4f);
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // finger 0: down on the first point, one move per frame
        bool secondFinger;       // finger 1 down on Right while finger 0 is down
        int secondFrom;          // the frame (index into path) finger 1 goes down
        int expectLeft;
    };
    const Case cases[] = {
        {"within the slop", {kOnLeft, kOnLeft + Vec2(slop - 1, 0)}, false, 0, 1},
        {"past the slop and back", {kOnLeft, kOnLeft + Vec2(0, slop + 2), kOnLeft}, false, 0, 0},
        {"a pan across the button",
         {kOnLeft, kOnLeft + Vec2(60, 0), kOnLeft + Vec2(90, 0)},
         false,
         0,
         0},
        {"a second finger lands during the press", {kOnLeft, kOnLeft, kOnLeft}, true, 1, 0},
        {"a press begun while another finger is down", {kOnLeft, kOnLeft}, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        leftPresses = rightPresses = 0;
        bool secondDown = false;
        for (size_t i = 0; i < c.path.size(); ++i) {
            if (c.secondFinger && static_cast<int>(i) == c.secondFrom) {
                Input::Down(1, kOnRight);
                if (i == 0) Frames(1);  // down before finger 0
                secondDown = true;
            }
            if (i == 0)
                Input::Down(0, c.path[0]);
            else
                Input::Move(0, c.path[i]);
            Frames(1);
        }
        Input::Up(0);
        if (secondDown) Input::Up(1);
        Frames(2);
        EXPECT_EQ(leftPresses, c.expectLeft);
        EXPECT_EQ(rightPresses, 0);  // the second finger never clicks either
        EXPECT_FALSE(left->pressed());
    }
    // After the pinch, a plain tap works again.
    Input::Down(0, kOnRight);
    Frames(1);
    Input::Up(0);
    Frames(1);
    EXPECT_EQ(rightPresses, 1);
}
