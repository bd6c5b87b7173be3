/*
 * Checks ray casts and sphere overlaps against boxes and balls placed at known spots, so that
 * distances, points and normals can be worked out by hand. The fixture's helpers create named
 * objects, and the tests mostly identify a hit by its object's name. Ray results must be ordered
 * by distance and then by collider creation, overlap results by creation alone. Tests that build
 * several scenes call Runtime::Reset between them, since a leftover collider could be hit instead.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "support/runtime_fixture.h"

using namespace platform;
using testing_support::RuntimeTest;

namespace {
class RaycastTest : public RuntimeTest {
  protected:
    // The default box is a unit cube, so a ray along an axis meets it 0.5 before its centre.
    static SceneObject* Box(const std::string& name, const Vec3& at, bool trigger = false) {
        SceneObject* o = Runtime::Get().CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>()->isTrigger = trigger;
        return o;
    }
    static SceneObject* Ball(const std::string& name, const Vec3& at, float radius) {
        SceneObject* o = Runtime::Get().CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<SphereCollider>(Vec3(0), radius);
        return o;
    }
    // Turns a miss into "none" so that hits and misses compare as plain strings.
    static std::string NameOfHit(const Vec3& from, const Vec3& dir, float maxDistance = 100,
                                 bool hitTriggers = true) {
        RaycastHit hit;
        if (!Physics::Raycast(from, dir, maxDistance, hit, hitTriggers)) return "none";
        return hit.gameObject->name;
    }
};
}  // namespace

TEST_F(RaycastTest, ReturnsNearestWhateverTheCreationOrder) {
    // Creating the far box first and then last shows that distance decides, not the order of
    // creation.
    for (bool farFirst : {true, false}) {
        SCOPED_TRACE(farFirst ? "far first" : "near first");
        Runtime::Reset();
        if (farFirst) Box("Far", {0, 0, 20});
        Ball("Near", {0, 0, 5}, 1);
        Box("Middle", {0, 0, 10});
        if (!farFirst) Box("Far", {0, 0, 20});

        RaycastHit hit;
        // The direction has length 2, yet the distance must be 4 world units (5 less the radius of
        // 1), so it may not scale with the direction.
        ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 2), 100, hit));
        EXPECT_EQ(hit.gameObject->name, "Near");
        EXPECT_EQ(hit.collider, hit.gameObject->GetComponent<SphereCollider>());
        EXPECT_NEAR(hit.distance, 4, 1e-4);
        EXPECT_NEAR(glm::distance(hit.point, Vec3(0, 0, 4)), 0, 1e-4);
        EXPECT_NEAR(glm::distance(hit.normal, Vec3(0, 0, -1)), 0, 1e-4);

        std::vector<RaycastHit> all = Physics::RaycastAll(Vec3(0), Vec3(0, 0, 1));
        ASSERT_EQ(all.size(), 3u);
        EXPECT_EQ(all[1].gameObject->name, "Middle");
        // Centre 10 less the half size 0.5.
        EXPECT_NEAR(all[1].distance, 9.5, 1e-4);
        EXPECT_EQ(all[2].gameObject->name, "Far");
    }
}

TEST_F(RaycastTest, EqualDistancesGoToTheColliderCreatedFirst) {
    SceneObject* first = Box("First", {0, 0, 5});
    first->AddComponent<BoxCollider>();  // a second, identical shape on the same object
    Box("Second", {0, 0, 5});
    std::vector<RaycastHit> all = Physics::RaycastAll(Vec3(0), Vec3(0, 0, 1));
    // All three front faces lie at 4.5, so only creation order separates them, and two colliders
    // on one object count as two hits.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, first->components()[0].get());
    EXPECT_EQ(all[1].collider, first->components()[1].get());
    EXPECT_EQ(all[2].gameObject->name, "Second");
}

TEST_F(RaycastTest, SkipsWhatDoesNotTakePart) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each changes the
        // near box just before the cast, so an expected "Far" means the ray went on past it.
        void (*change)(SceneObject* near);
        bool hitTriggers;
        float maxDistance;
        const char* expected;
    };
    const Case cases[] = {
        {"as built", [](SceneObject*) {}, true, 100, "Near"},
        {"collider disabled",
         [](SceneObject* o) { o->GetComponent<BoxCollider>()->SetEnabled(false); }, true, 100,
         "Far"},
        {"object hidden", [](SceneObject* o) { o->SetActive(false); }, true, 100, "Far"},
        {"parent hidden", [](SceneObject* o) { o->transform().parentObject()->SetActive(false); },
         true, 100, "Far"},
        {"trigger, triggers hit",
         [](SceneObject* o) { o->GetComponent<BoxCollider>()->isTrigger = true; }, true, 100,
         "Near"},
        {"trigger, triggers ignored",
         [](SceneObject* o) { o->GetComponent<BoxCollider>()->isTrigger = true; }, false, 100,
         "Far"},
        {"out of reach", [](SceneObject*) {}, true, 4, "none"},
        {"destroyed", [](SceneObject* o) { Runtime::Get().DestroyImmediate(o); }, true, 100, "Far"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        // The holder gives the "parent hidden" case something to hide above the near box.
        SceneObject* holder = Runtime::Get().CreateObject("Holder");
        SceneObject* near = Box("Near", {0, 0, 5});
        near->transform().SetParent(holder);
        Box("Far", {0, 0, 10});
        // One case destroys the box here, so near must not be used after this call.
        c.change(near);
        // In the "out of reach" case the front face at 4.5 lies beyond the limit of 4, and the far
        // box is further still.
        EXPECT_EQ(NameOfHit(Vec3(0), Vec3(0, 0, 1), c.maxDistance, c.hitTriggers), c.expected);
    }
    // Rays that point away, have no direction or start inside a collider miss it.
    Runtime::Reset();
    Box("Ahead", {0, 0, 5});
    EXPECT_EQ(NameOfHit(Vec3(0), Vec3(0, 0, -1)), "none");
    // A zero vector cannot be normalised, so the cast has to report a miss.
    EXPECT_EQ(NameOfHit(Vec3(0), Vec3(0)), "none");
    // A ray starting at the box's centre does not report the box it is in, not even at distance 0.
    EXPECT_EQ(NameOfHit(Vec3(0, 0, 5), Vec3(0, 0, 1)), "none");
}

TEST_F(RaycastTest, HitsRotatedScaledBoxOnItsOwnFaces) {
    // A unit box scaled to 2 and turned 45 degrees about y: a diamond in the xz plane around
    // (0, 0, 10), its faces 1 from the centre, its corners sqrt(2).
    SceneObject* box = Box("Diamond", {0, 0, 10});
    box->transform().SetLocalScale(Vec3(2));
    box->transform().SetEulerAngles({0, 45, 0});
    const float h = std::sqrt(0.5f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0.5f, 0, 0), Vec3(0, 0, 1), 100, hit));
    // The nearest corner is at z = 10 - sqrt(2) for x = 0, and the face slopes back at 45 degrees,
    // so at x = 0.5 it is 0.5 further, about 9.09.
    EXPECT_NEAR(hit.distance, 10.5f - std::sqrt(2.0f), 1e-4);
    EXPECT_NEAR(glm::distance(hit.normal, Vec3(h, 0, -h)), 0, 1e-4);

    // Through a corner of its world bounds that the turned box does not fill.
    Vec3 from(-3.8f, 0, 3.8f), dir(1, 0, 1);
    // The ray runs along z = x + 7.6 and so passes (1.2, 8.8). That is inside the bounds, which
    // reach 1.41 from the centre, but outside the diamond, since 1.2 + 1.2 exceeds 1.41. Testing
    // only the bounds would give a false hit.
    EXPECT_TRUE(box->GetComponent<BoxCollider>()->bounds().Contains(Vec3(1.2f, 0, 8.8f)));
    EXPECT_FALSE(Physics::Raycast(from, dir, 100, hit));
}

TEST_F(RaycastTest, OverlapSphereFindsTouchedShapesInCreationOrder) {
    Box("Box", {2, 0, 0});
    Ball("Ball", {-2, 0, 0}, 0.5f);
    Box("Trigger", {0, 1.2f, 0}, true);
    Box("Away", {0, 5, 0});
    std::vector<std::string> names;
    // The shape's surface counts, not its centre: the box and the ball are centred 2 away but
    // begin at 1.5, within 1.75. The box named Away begins at 4.5.
    for (Collider* c : Physics::OverlapSphere(Vec3(0), 1.75f)) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Box", "Ball", "Trigger"}));
    // Leaving triggers out drops only the raised box.
    EXPECT_EQ(Physics::OverlapSphere(Vec3(0), 1.75f, false).size(), 2u);
}
