/*
 * Checks the scene basics that other code builds on: handles, parenting, angles, camera
 * projection, touch and back input, random draws and stored preferences. Input is reported as raw
 * events and becomes readable when the next frame runs, so those tests alternate events with
 * Frames. Transform and camera results are compared within a tolerance. Random and preference
 * state is static, so the tests seed or reload it before relying on it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/camera.h"
#include "platform/data_folder.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "support/runtime_fixture.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {
class Manager : public Component {
  public:
    // A handle and not a raw pointer, so it reads as none once the component is destroyed and
    // nobody has to clear it.
    static inline Handle<Manager> Instance;

  protected:
    // Runs within AddComponent, so the instance is set when that call returns. A later Manager
    // replaces an earlier one.
    void OnCreate() override { Instance = this; }
};

class ObjectTest : public testing_support::RuntimeTest {};

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST_F(ObjectTest, HandlesReadAsNoneAfterDestroy) {
    SceneObject* o = rt().CreateObject("M");
    Manager* m = o->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance.get(), m);
    Handle<SceneObject> ho(o);
    rt().DestroyImmediate(o);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(Manager::Instance) << "a registered component whose object died is absent";
    SceneObject* again = rt().CreateObject("M2");  // the slot may be reused
    // The old handle must stay empty even if the new object took over its slot.
    EXPECT_FALSE(ho);
    Manager* m2 = again->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance.get(), m2);
}

TEST_F(ObjectTest, ReparentKeepsWorldOrLocalValues) {
    SceneObject* p = rt().CreateObject("P");
    p->transform().SetPosition(Vec3(10, 0, 0));
    p->transform().SetEulerAngles(Vec3(0, 90, 0));
    p->transform().SetLocalScale(Vec3(2));
    SceneObject* c = rt().CreateObject("C");
    c->transform().SetPosition(Vec3(1, 2, 3));
    // true keeps the world pose, so under a parent scaled by 2 the child's local scale has to
    // become 0.5 for the world scale to stay 1.
    c->transform().SetParent(p, true);
    ExpectNear(c->transform().position(), Vec3(1, 2, 3));
    ExpectNear(c->transform().lossyScale(), Vec3(1));
    SceneObject* d = rt().CreateObject("D");
    d->transform().SetPosition(Vec3(0, 0, 1));
    // false keeps the local values and lets the world pose follow the parent: x = 10 + 2 x 1 = 12.
    d->transform().SetParent(p, false);
    ExpectNear(d->transform().localPosition(), Vec3(0, 0, 1));
    // Local +z of a parent yawed 90 degrees points along world +x; scale 2.
    ExpectNear(d->transform().position(), Vec3(12, 0, 0));
    // Children are indexed in the order they were attached.
    EXPECT_EQ(p->transform().GetChildObject(0), c);
    EXPECT_EQ(p->transform().GetChildObject(1), d);
}

TEST_F(ObjectTest, EulerDegreesRoundTrip) {
    // Angles come back in the 0 to 360 range, 350 and not -10. The pitches stay away from 90
    // degrees, where different angles describe the same rotation.
    for (Vec3 e : {Vec3(0, 0, 0), Vec3(30, 45, 60), Vec3(0, 270, 0), Vec3(350, 10, 5)}) {
        Vec3 back = EulerFromQuat(QuatFromEuler(e));
        ExpectNear(back, e);
    }
    ExpectNear(QuatFromEuler(Vec3(0, 90, 0)) * Vec3(0, 0, 1), Vec3(1, 0, 0));
}

TEST_F(ObjectTest, ScreenAndWorldRoundTripThroughTheMainCamera) {
    SceneObject* cam = rt().CreateObject("Cam");
    // The tag is what makes Camera::main find this camera.
    cam->tag = "MainCamera";
    Camera* c = cam->AddComponent<Camera>();
    cam->transform().SetPosition(Vec3(0, 10, -10));
    cam->transform().SetEulerAngles(Vec3(45, 0, 0));
    ASSERT_EQ(Camera::main(), c);
    Vec3 world(1.5f, 0.5f, 2.0f);
    Vec3 screen = c->WorldToScreenPoint(world);
    ExpectNear(c->ScreenToWorldPoint(screen), world);
    // A point straight ahead lands in the middle of the 1080 x 1920 screen, and z holds its
    // distance along the view, here 5.
    ExpectNear(c->WorldToScreenPoint(cam->transform().position() + c->forward() * 5.0f),
               Vec3(540, 960, 5));
    Ray r = c->ScreenPointToRay(Vec2(screen));
    // Walking the ray by the distance to the point reaches it only if the direction has unit
    // length.
    Vec3 onRay = r.origin + r.direction * glm::length(world - r.origin);
    ExpectNear(onRay, world);
}

TEST_F(ObjectTest, TouchPhasesFollowRawEvents) {
    Input::Install();
    Input::Down(0, Vec2(100, 100));
    Input::Up(0);  // same frame: still one Began frame, then Ended
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);

    Input::Down(3, Vec2(10, 10));
    Frames(1);
    // From (10, 10) to (15, 30) is the delta (5, 20) expected below.
    Input::Move(3, Vec2(15, 30));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(5, 20));
    // The argument of GetTouch is a place in the list; the finger keeps the id it was reported
    // with.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    // With no event since the last frame the touch turns stationary and its delta clears.
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0));
}

TEST_F(ObjectTest, TheBackControlShowsForTheOneFrameAfterItIsReported) {
    Frames(1);
    EXPECT_FALSE(Input::backPressed());
    Input::Back();
    Input::Back();  // twice before a frame: one press
    // A reported press stays hidden until the next frame begins, then shows for that frame alone.
    EXPECT_FALSE(Input::backPressed());
    Frames(1);
    EXPECT_TRUE(Input::backPressed());
    Frames(1);
    EXPECT_FALSE(Input::backPressed());
}

TEST_F(ObjectTest, RandomBoundsAndSeeding) {
    Random::Seed(7);
    int first = Random::Range(0, 1000);
    bool sawLow = false, sawHigh = false;
    // With three possible values, 2000 draws make missing either end practically impossible, and
    // the fixed seed makes the run repeatable.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "integer draws exclude the upper bound";
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        sawLow |= v == 0;
        sawHigh |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    Random::Seed(7);
    // Seeding again restarts the sequence despite the thousands of draws in between.
    EXPECT_EQ(Random::Range(0, 1000), first);
    // Equal bounds are allowed and give that bound, although the upper one is otherwise excluded.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST_F(ObjectTest, PreferencesPersistInTheDataFolder) {
    auto dir = testing_support::FreshTestFolder("farmstead-prefs");
    // The folder must be set before Reload, so that the preferences are read from the fresh, empty
    // one.
    DataFolder::SetPath(dir.string());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("rounds", -1), -1);
    Prefs::SetInt("rounds", 20);
    // Reloading shows that SetInt alone stored the value, with no separate save call.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("rounds"), 20);
    EXPECT_TRUE(Prefs::HasKey("rounds"));
    std::filesystem::remove_all(dir);
}
