/*
 * Plays fingers against the farm camera's ScrollAndPinch and compares where the camera ends up
 * with positions worked out from the view geometry. The base fixture builds camera and ground and
 * calls SetUpNavigation, which adds the limit objects before the component's creation hooks run.
 * Drag, Pinch and Lift feed input events and run frames so that the component sees each step. The
 * last test checks GroundPlane alone, with no scene.
 */
#include "farm/scroll_and_pinch.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/input.h"
#include "top_down_camera_fixture.h"

using namespace platform;
using namespace farm_test;

namespace {

constexpr Vec2 kCentre(540, 960);

// The top-down camera with limits 100 units away on every side.
class ScrollAndPinchTest : public TopDownCameraTest {
  protected:
    void SetUpNavigation(SceneObject* ground) override {
        for (auto* limit : {&nav->frontLimit, &nav->backLimit, &nav->rightLimit, &nav->leftLimit,
                            &nav->bottomLimit, &nav->topLimit})
            *limit = rt().CreateObject("Limit", ground);
        PlaceLimits(Vec3(-100), Vec3(100));
    }
    // Each limit marks one coordinate and leaves the others zero. On z, rightLimit holds the low
    // side and leftLimit the high one.
    void PlaceLimits(const Vec3& low, const Vec3& high) {
        nav->backLimit->transform().SetPosition(Vec3(low.x, 0, 0));
        nav->frontLimit->transform().SetPosition(Vec3(high.x, 0, 0));
        nav->bottomLimit->transform().SetPosition(Vec3(0, low.y, 0));
        nav->topLimit->transform().SetPosition(Vec3(0, high.y, 0));
        nav->rightLimit->transform().SetPosition(Vec3(0, 0, low.z));
        nav->leftLimit->transform().SetPosition(Vec3(0, 0, high.z));
    }
    // One finger down at the centre, then moved `dx` pixels per frame for `frames` frames, up.
    static void Drag(float dx, int frames = 1) {
        Input::Down(0, kCentre);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            // Offsets count from the centre, so each frame adds dx once more: Drag(-500, 4) passes
            // x = 40, -460, -960 and -1460.
            Input::Move(0, kCentre + Vec2(dx * static_cast<float>(i), 0));
            Frames(1);
        }
        Input::Up(0);
        Frames(1);
    }
    // Two fingers down at a0 and b0 (same frame), then moved to a1 and b1 (same frame).
    static void Pinch(Vec2 a0, Vec2 b0, Vec2 a1, Vec2 b1) {
        Input::Down(0, a0);
        Input::Down(1, b0);
        Frames(1);
        Input::Move(0, a1);
        Input::Move(1, b1);
        // Both fingers are still down on return; a test that continues with fresh touches must
        // lift them first.
        Frames(1);
    }
    static void Lift() {
        Input::Up(0);
        Input::Up(1);
        Frames(1);
    }
};

float Dist(const Vec3& a, const Vec3& b) {
    return glm::distance(a, b);
}

}  // namespace

TEST_F(ScrollAndPinchTest, ADragKeepsTheGroundUnderTheFingerClampedPerFrame) {
    EXPECT_EQ(nav->MainCamera.get(), Camera::main());
    // A view 60 degrees high from 10 units up covers 2 * 10 * tan(30) = 11.55 units over 1920
    // pixels, so 50 pixels are about 0.3 units.
    const float unitsPerPixel = 2 * 10 * std::tan(glm::radians(30.0f)) / 1920;
    struct Case {
        float dx;  // pixels in one frame
        float cameraDx;
    };
    // 500 px to the left would move the camera 3 units along +x: one unit per frame at most.
    const Case cases[] = {{-50, 50 * unitsPerPixel}, {-500, 1}, {500, -1}};
    for (const Case& c : cases) {
        const Vec3 before = cam();
        Drag(c.dx);
        EXPECT_NEAR(cam().x - before.x, c.cameraDx, 1e-3f) << c.dx;
        EXPECT_NEAR(cam().y, before.y, 1e-5f);
        EXPECT_NEAR(cam().z, before.z, 1e-4f);
    }
}

TEST_F(ScrollAndPinchTest, SpreadingTwoFingersZoomsAboutTheMiddleGroundPoint) {
    struct Case {
        Vec2 centre;
        float from, to;  // half the fingers' distance, pixels
    };
    const Case cases[] = {
        {kCentre, 100, 200}, {kCentre + Vec2(200, -300), 150, 300}, {kCentre, 200, 100}};
    for (const Case& c : cases) {
        const Vec2 a1 = c.centre - Vec2(c.to, 0), b1 = c.centre + Vec2(c.to, 0);
        // Taken before the pinch moves the camera: afterwards the same pixels would hit other
        // ground points.
        const Vec3 mid = (nav->PlanePosition(a1) + nav->PlanePosition(b1)) * 0.5f;
        const float zoom = c.to / c.from;
        // The camera's offset from mid is divided by the zoom. Each case goes on from the last, so
        // the height runs from 10 to 5, 2.5 and back to 5.
        const Vec3 expected = mid + (cam() - mid) / zoom;
        Pinch(c.centre - Vec2(c.from, 0), c.centre + Vec2(c.from, 0), a1, b1);
        EXPECT_LT(Dist(cam(), expected), 1e-3f) << c.from << " to " << c.to;
        Lift();
    }
}

TEST_F(ScrollAndPinchTest, AFrameWithARatioAboveTenChangesNothingNotEvenTheLimits) {
    nav->hasLimits = true;
    // Half distances in pixels: a ratio of 22, and fingers that start on the same point.
    for (float start : {5.0f, 0.0f}) {
        PlaceLimits(Vec3(-100), Vec3(100));
        cameraObject->transform().SetPosition(Vec3(0, 10, 0));
        Input::Down(0, kCentre - Vec2(start, 0));
        Input::Down(1, kCentre + Vec2(start, 0));
        Frames(1);
        // The camera at x = 0 is 5 units outside this box, so a clamp in the refused frame would
        // show as x = -5.
        PlaceLimits(Vec3(-20, -100, -100), Vec3(-5, 100, 100));  // now the camera is outside
        Input::Move(0, kCentre - Vec2(110, 0));
        Input::Move(1, kCentre + Vec2(110, 0));
        Frames(1);
        EXPECT_EQ(cam(), Vec3(0, 10, 0)) << start;
        // A usable frame applies both the zoom and the box.
        Input::Move(0, kCentre - Vec2(220, 0));
        // From 110 to 220 is a ratio of 2, which halves the height. The refused frame's positions
        // must have been kept for this: 220 against 5 would be refused again.
        Input::Move(1, kCentre + Vec2(220, 0));
        Frames(1);
        EXPECT_NEAR(cam().x, -5, 1e-5f) << start;
        EXPECT_NEAR(cam().y, 5, 1e-3f) << start;
        Lift();
    }
}

TEST_F(ScrollAndPinchTest, DraggingPastTheFrontLimitStopsAtItsX) {
    nav->hasLimits = true;
    PlaceLimits(Vec3(-100), Vec3(2.5f, 100, 100));
    Drag(-500, 4);  // four steps of +1
    EXPECT_NEAR(cam().x, 2.5f, 1e-5f);
}

TEST_F(ScrollAndPinchTest, AfterAPinchOnlyANewSingleTouchDrags) {
    // The fingers stay put, so nothing zooms; two of them being down is enough to end dragging.
    Pinch(kCentre - Vec2(100, 0), kCentre + Vec2(100, 0), kCentre - Vec2(100, 0),
          kCentre + Vec2(100, 0));
    Input::Up(1);  // lift one finger
    Frames(1);
    EXPECT_FALSE(nav->canTranslate);
    const Vec3 held = cam();
    Input::Move(0, kCentre + Vec2(-300, 0));
    Frames(1);
    EXPECT_EQ(cam(), held);
    Input::Up(0);
    Frames(1);
    Drag(-100);
    EXPECT_GT(cam().x, held.x + 0.5f);
}

TEST_F(ScrollAndPinchTest, ATwistTurnsTheCameraAboutTheFirstFingersGroundPoint) {
    nav->Rotate = true;
    Pinch(kCentre - Vec2(100, 0), kCentre + Vec2(100, 0), kCentre - Vec2(0, 100),
          kCentre + Vec2(0, 100));
    const float r = 100 * 2 * 10 * std::tan(glm::radians(30.0f)) / 1920;  // 100 px on the ground
    // A quarter turn at constant distance gives no zoom. The first finger ends on ground point (0,
    // 0, -r); turning the camera's offset from it, (0, 10, r), gives (r, 10, 0), hence (r, 10,
    // -r).
    EXPECT_LT(Dist(cam(), Vec3(r, 10, -r)), 1e-3f);
    EXPECT_LT(Dist(cameraObject->transform().up(), Vec3(1, 0, 0)), 1e-4f);
}

TEST_F(ScrollAndPinchTest, NavigationIsOffDuringTheTutorialThePanelAndALevelStart) {
    struct Case {
        const char* what;
        std::function<void()> off, on;  // on: null when nothing turns it back on
    };
    const Case cases[] = {
        {"tutorial", [] { HomeTutorial::OnTutorialStarted.Raise(); },
         [] { HomeTutorial::OnTutorialEnded.Raise(); }},
        {"unlock-building panel", [] { UnlockBuildingPanel::OnUnlockBuildingPanelOpen.Raise(); },
         [] { UnlockBuildingPanel::OnUnlockBuildingPanelClosed.Raise(); }},
        {"level start", [] { HomeUIManager::OnPlayLevelNoArgs.Raise(); }, nullptr},
    };
    // The level start case has to stay last, because nothing turns navigation back on after it.
    for (const Case& c : cases) {
        c.off();
        const Vec3 before = cam();
        Drag(-500);
        Pinch(kCentre - Vec2(100, 0), kCentre + Vec2(100, 0), kCentre - Vec2(200, 0),
              kCentre + Vec2(200, 0));
        Lift();
        EXPECT_EQ(cam(), before) << c.what;
        if (!c.on) continue;
        c.on();
        Drag(-500);
        EXPECT_NEAR(cam().x, before.x + 1, 1e-4f) << c.what;
    }
}

TEST(GroundPlaneTest, RaysParallelOrBehindMissThePlane) {
    // The normal comes first, then a point on the plane: this is y = 2, 3 units below a ray
    // starting at y = 5.
    const GroundPlane plane(Vec3(0, 1, 0), Vec3(0, 2, 0));
    float enter = 0;
    EXPECT_TRUE(plane.Raycast(Ray{Vec3(0, 5, 0), Vec3(0, -1, 0)}, enter));
    EXPECT_FLOAT_EQ(enter, 3);
    EXPECT_FALSE(plane.Raycast(Ray{Vec3(0, 5, 0), Vec3(0, 1, 0)}, enter));
    EXPECT_FALSE(plane.Raycast(Ray{Vec3(0, 5, 0), Vec3(1, 0, 0)}, enter));
}
