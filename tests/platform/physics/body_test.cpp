/*
 * Checks how a single rigid body moves: falling and resting, force modes, frozen axes, kinematic
 * moves, and the world bounds of scaled and turned colliders. Tests place a crate, set fields on
 * its body, advance time with RunSeconds or one 0.02 s frame, then compare position and velocity
 * with values worked out by hand. Tests that loop over cases call Runtime::Reset first in each
 * round, because objects left from the round before would collide with the new crate.
 */
#include <cmath>
#include <string>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/runtime_fixture.h"

using namespace platform;
using testing_support::RuntimeTest;

namespace {
class BodyTest : public RuntimeTest {
  protected:
    // A 10 x 1 x 10 ground box whose top face is at y = 0.
    static SceneObject* Ground(bool trigger = false) {
        SceneObject* g = Runtime::Get().CreateObject("Ground");
        g->transform().SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>(Vec3(0), Vec3(10, 1, 10))->isTrigger = trigger;
        return g;
    }
    // The default box is a unit cube, so a crate at rest on the ground has its centre at y = 0.5.
    static Rigidbody* Crate(const Vec3& at) {
        SceneObject* o = Runtime::Get().CreateObject("Crate");
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>();
        return o->AddComponent<Rigidbody>();
    }
};
}  // namespace

TEST_F(BodyTest, FallsUnderGravityAndRestsOnGround) {
    Ground();
    Rigidbody* crate = Crate({1, 3, 2});
    RunSeconds(0.4f);
    float y = crate->position().y;
    // The bound uses 0.35 s instead of 0.4 s to leave room for whole physics steps: the crate must
    // be below about 2.4, while an ideal fall reaches about 2.2.
    EXPECT_LT(y, 3 - 0.5f * 9.81f * 0.35f * 0.35f);  // clearly falling
    EXPECT_GT(y, 0.5f);
    EXPECT_LT(crate->velocity.y, -3);
    RunSeconds(2);
    EXPECT_NEAR(crate->position().y, 0.5f, 1e-3);
    EXPECT_NEAR(crate->position().x, 1, 1e-5);
    EXPECT_NEAR(crate->position().z, 2, 1e-5);
    EXPECT_NEAR(crate->speed(), 0, 1e-4);
    RunSeconds(1);  // and stays
    EXPECT_NEAR(crate->position().y, 0.5f, 1e-3);
}

TEST_F(BodyTest, PassesThroughWhatDoesNotHoldIt) {
    struct Case {
        const char* name;
        bool triggerGround;
        bool kinematic;
        bool gravity;
        // NAN marks a case with no exact height to compare; it is tested with isnan because NAN
        // equals nothing, itself included.
        float expectedY;  // after 1 s from y = 3; NAN: below the ground
    };
    const Case cases[] = {
        {"trigger ground", true, false, true, NAN},
        {"kinematic body", false, true, true, 3},
        {"gravity off", false, false, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        Ground(c.triggerGround);
        Rigidbody* crate = Crate({0, 3, 0});
        crate->isKinematic = c.kinematic;
        crate->useGravity = c.gravity;
        RunSeconds(1);
        // One second of free fall covers about 4.9 units, from 3 to about -1.9, well past this
        // limit, while solid ground would hold the crate at 0.5.
        if (std::isnan(c.expectedY))
            EXPECT_LT(crate->position().y, -0.5f);
        else
            EXPECT_NEAR(crate->position().y, c.expectedY, 1e-5);
    }
}

TEST_F(BodyTest, ForcesChangeVelocityByMode) {
    struct Case {
        ForceMode mode;
        float mass;
        float expectedVx;  // after one physics step, with 10 units of force along x
    };
    // Impulse divides by mass (10 / 2 = 5) and VelocityChange ignores it (10). Force and
    // Acceleration act over the 0.02 s step, giving 0.1 with mass and 0.2 without.
    const Case cases[] = {
        {ForceMode::Impulse, 2, 5},
        {ForceMode::VelocityChange, 2, 10},
        {ForceMode::Force, 2, 10.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 2, 10 * 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Runtime::Reset();
        Rigidbody* body = Crate({0, 0, 0});
        body->useGravity = false;
        body->mass = c.mass;
        body->AddForce({10, 0, 0}, c.mode);
        // A frame of exactly one step length runs one physics step, so the force acts once.
        rt().Frame(0.02f);
        EXPECT_NEAR(body->velocity.x, c.expectedVx, 1e-5);
        // The step moves the body with the velocity it has just updated: for Impulse, 5 x 0.02 =
        // 0.1 rather than 0.
        EXPECT_NEAR(body->position().x, c.expectedVx * 0.02f, 1e-5);
    }
}

TEST_F(BodyTest, FrozenRotationAndPositionAxesStayPut) {
    for (bool frozen : {true, false}) {
        SCOPED_TRACE(frozen ? "frozen" : "free");
        Runtime::Reset();
        Rigidbody* body = Crate({0, 0, 0});
        body->useGravity = false;
        // Drag would slow the spin and leave the free body short of 90 degrees.
        body->angularDrag = 0;
        body->SetFreezeRotation(frozen);
        // The flag is or-ed in so that the rotation freeze set just before survives; a plain
        // assignment would drop it.
        if (frozen) body->constraints = body->constraints | RigidbodyConstraints::FreezePositionY;
        EXPECT_EQ(body->freezeRotation(), frozen);
        body->angularVelocity = {0, 3.14159265f, 0};  // half a turn per second
        body->velocity = {1, 1, 0};
        // Half a second at pi radians per second is a quarter turn, and 1 unit/s covers 0.5 units
        // on each axis that is free.
        RunSeconds(0.5f);
        float yaw = body->transform().eulerAngles().y;
        if (frozen) {
            EXPECT_NEAR(yaw, 0, 1e-3);
            EXPECT_NEAR(body->position().y, 0, 1e-6);
        } else {
            EXPECT_NEAR(yaw, 90, 0.1);
            EXPECT_NEAR(body->position().y, 0.5f, 1e-4);
        }
        // x is never frozen, so both rounds must travel the same distance along it.
        EXPECT_NEAR(body->position().x, 0.5f, 1e-4);
    }
}

TEST_F(BodyTest, MovePositionTakesEffectAtTheNextStep) {
    Rigidbody* body = Crate({0, 0, 0});
    body->isKinematic = true;
    body->MovePosition({4, 5, 6});
    // The move is only requested so far; the pose changes when the step in the next frame runs.
    EXPECT_EQ(body->position(), Vec3(0));
    rt().Frame(0.02f);
    EXPECT_EQ(body->position(), Vec3(4, 5, 6));
}

TEST_F(BodyTest, BoundsFollowScaleRotationAndParents) {
    SceneObject* parent = rt().CreateObject("Parent");
    parent->transform().SetLocalScale(Vec3(2));
    parent->transform().SetPosition({5, 0, 0});
    SceneObject* child = rt().CreateObject("Child", parent);
    child->transform().SetLocalEulerAngles({0, 90, 0});
    child->transform().SetLocalScale({1, 1, 1.5f});
    // The arguments are centre and size in local units. The child's world scale is the parent's 2
    // times its own, so (2, 2, 3).
    auto* box = child->AddComponent<BoxCollider>(Vec3(0, 1, 0), Vec3(2, 1, 1));
    auto* ball = child->AddComponent<SphereCollider>(Vec3(1, 0, 0), 0.5f);

    // The box: 2 x 1 x 1 scaled to 4 x 2 x 3, turned so its x runs along world z; its centre is
    // lifted by 1 local unit, 2 world units.
    Bounds b = box->bounds();
    EXPECT_NEAR(glm::distance(b.center, Vec3(5, 2, 0)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(b.size(), Vec3(3, 2, 4)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(b.min(), Vec3(3.5f, 1, -2)), 0, 1e-5);
    // This is the exact maximum corner, (5 + 1.5, 2 + 1, 0 + 2), so Contains counts the border as
    // inside.
    EXPECT_TRUE(b.Contains({6.5f, 3, 2}));
    EXPECT_FALSE(b.Contains({6.6f, 3, 2}));

    // The ball: radius 0.5 scaled by the largest axis (3); its centre, 1 along local x, lies 2
    // world units along -z, where the turn takes local x.
    Bounds s = ball->bounds();
    EXPECT_NEAR(glm::distance(s.center, Vec3(5, 0, -2)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(s.extents, Vec3(1.5f)), 0, 1e-5);
    // They overlap on each axis; in y the ball's bounds reach up to 1.5 and the box's start at 1.
    EXPECT_TRUE(s.Intersects(b));
    EXPECT_FALSE(s.Intersects(Bounds(Vec3(5, 0, 10), Vec3(1))));
}
