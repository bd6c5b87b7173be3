// The farm camera's two-finger navigation, driven as a play script drives it: through the
// automation runner's pinch and twist commands.
#include <gtest/gtest.h>

#include "farm/scroll_and_pinch.h"
#include "farm_test_support.h"
#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/input.h"

using namespace platform;
using namespace farm_test;

namespace {
// A camera 10 units above the ground looking straight down; limits far away.
class CameraGestureScriptTest : public FarmTest {
  protected:
    void SetUp() override {
        FarmTest::SetUp();
        Input::Reset();
        Input::Install();
        {
            BuildScope scope;
            camera = rt().CreateObject("FarmCamera");
            camera->tag = "MainCamera";
            camera->AddComponent<Camera>();
            camera->transform().SetPosition(Vec3(0, 10, 0));
            camera->transform().SetEulerAngles(Vec3(90, 0, 0));
        }
        {
            BuildScope scope;
            SceneObject* ground = rt().CreateObject("Ground");
            nav = ground->AddComponent<ScrollAndPinch>();
            nav->Rotate = true;
        }
        Frames(1);
    }
    void TearDown() override {
        Input::Reset();
        FarmTest::TearDown();
    }
    // Runs the script's steps one by one (without the quit that ends a whole run).
    std::string Play(const std::string& text) {
        automation::ParseResult parsed = automation::ParseScript(text);
        if (!parsed.ok()) return parsed.error;
        for (const automation::Step& step : parsed.steps)
            if (std::string err = runner.Execute(step); !err.empty()) return err;
        return "";
    }
    Vec3 cam() const { return camera->transform().position(); }

    SceneObject* camera = nullptr;
    ScrollAndPinch* nav = nullptr;
    automation::Runner runner;
};
}  // namespace

TEST_F(CameraGestureScriptTest, PinchZoomsAboutTheScreenCentreAndBack) {
    ASSERT_EQ(Play("pinch 2\n"), "");
    EXPECT_LT(glm::distance(cam(), Vec3(0, 5, 0)), 1e-3f);  // spread twice apart: half as far
    for (const Touch& t : Input::touches()) EXPECT_EQ(t.phase, TouchPhase::Ended);  // lifted
    ASSERT_EQ(Play("pinch 0.5 1\n"), "");
    EXPECT_LT(glm::distance(cam(), Vec3(0, 10, 0)), 1e-3f);
}

TEST_F(CameraGestureScriptTest, TwistTurnsTheCameraAboutTheGroundNormal) {
    ASSERT_EQ(Play("twist 90\n"), "");
    EXPECT_LT(glm::distance(camera->transform().up(), Vec3(1, 0, 0)), 1e-3f);
    EXPECT_NEAR(cam().y, 10, 1e-4f);
    ASSERT_EQ(Play("twist -90 0.25\n"), "");
    EXPECT_LT(glm::distance(camera->transform().up(), Vec3(0, 0, 1)), 1e-3f);
}
