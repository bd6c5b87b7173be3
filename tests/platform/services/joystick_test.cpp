#include "platform/services/joystick.h"

#include <gtest/gtest.h>

#include "platform/input.h"
#include "support/runtime_fixture.h"

namespace {
using namespace platform;

class Joystick : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Canvas* canvas = ui::MakeCanvas("HUD");  // one canvas unit = one pixel
        // The lower half of the screen; a 280-unit stick: 140 px to full deflection.
        stick = MakeFloatingJoystick(canvas, "Joystick", ui::kBottomLeft, ui::kRight, {0, 0},
                                     {0, 0}, 280);
    }
    FloatingJoystick* stick = nullptr;
};

TEST_F(Joystick, AxesFollowTheFingerClampedAtTheRadiusAndZeroAfterRelease) {
    const Vec2 down(400, 500);
    Input::Down(0, down);
    Frames(1);
    ASSERT_TRUE(stick->held());
    EXPECT_TRUE(stick->background->gameObject()->activeSelf());
    EXPECT_NEAR(glm::distance(stick->background->screenRect().center(), down), 0, 0.01f);

    struct Case {
        Vec2 offset;  // pixels from where the finger went down
        float horizontal, vertical;
    };
    const Case cases[] = {
        {{70, 0}, 0.5f, 0},              // right, half way
        {{0, 105}, 0, 0.75f},            // up
        {{-140, 0}, -1, 0},              // left, at the radius
        {{600, 0}, 1, 0},                // far right: clamped
        {{300, 300}, 0.7071f, 0.7071f},  // diagonal beyond the radius: unit length
        {{0, -20}, 0, -20.0f / 140},
    };
    for (const Case& c : cases) {
        Input::Move(0, down + c.offset);
        Frames(1);
        EXPECT_NEAR(stick->Horizontal(), c.horizontal, 1e-3f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(stick->Vertical(), c.vertical, 1e-3f) << c.offset.x << "," << c.offset.y;
        Vec2 knob = stick->handle->screenRect().center() - down;
        EXPECT_LE(glm::length(knob), 140.01f);
    }

    Input::Up(0);
    Frames(1);
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(stick->Horizontal(), 0);
    EXPECT_EQ(stick->Vertical(), 0);
    EXPECT_FALSE(stick->background->gameObject()->activeSelf());

    // A finger that goes down outside the area leaves the stick alone.
    Input::Down(1, {400, 1500});
    Frames(1);
    Input::Move(1, {600, 1500});
    Frames(1);
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(stick->Horizontal(), 0);
    Input::Up(1);
    Frames(1);

    // Hidden while held (the level ends): released; shown again: waits for a new finger.
    Input::Down(2, down);
    Frames(1);
    Input::Move(2, down + Vec2(140, 0));
    Frames(1);
    ASSERT_EQ(stick->Horizontal(), 1);
    stick->gameObject()->SetActive(false);
    EXPECT_FALSE(stick->held());
    EXPECT_EQ(stick->Horizontal(), 0);
    stick->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_FALSE(stick->held());
    EXPECT_FALSE(stick->background->gameObject()->activeSelf());
}

}  // namespace
