// The farm camera's two-finger navigation, driven as a play script drives it: through the
// automation runner's pinch and twist commands.
#include <gtest/gtest.h>

#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/input.h"
#include "top_down_camera_fixture.h"

using namespace platform;
using namespace farm_test;

namespace {
// The top-down camera, which a twist turns; no limits in the way.
class CameraGestureScriptTest : public TopDownCameraTest {
  protected:
    void SetUpNavigation(SceneObject*) override { nav->Rotate = true; }
    // Runs the script's steps one by one (without the quit that ends a whole run).
    std::string Play(const std::string& text) {
        automation::ParseResult parsed = automation::ParseScript(text);
        if (!parsed.ok()) return parsed.error;
        for (const automation::Step& step : parsed.steps)
            if (std::string err = runner.Execute(step); !err.empty()) return err;
        return "";
    }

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
    EXPECT_LT(glm::distance(cameraObject->transform().up(), Vec3(1, 0, 0)), 1e-3f);
    EXPECT_NEAR(cam().y, 10, 1e-4f);
    ASSERT_EQ(Play("twist -90 0.25\n"), "");
    EXPECT_LT(glm::distance(cameraObject->transform().up(), Vec3(0, 0, 1)), 1e-3f);
}
