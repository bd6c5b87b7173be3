#include <gtest/gtest.h>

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
    Input::Move(0, kOnLeft + Vec2(50, 20));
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
