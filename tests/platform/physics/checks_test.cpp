// Misuse at the physics entries: forces, moves, gravity and queries that are not numbers, a ray of
// negative length, a body pushed as it is destroyed. Each logs and the world goes on as it was.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/check_table.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
using testing_support::kInf;
using testing_support::kNaN;
// Pushes the body of its object as the object is destroyed.
class PushesWhileDestroyed : public Component {
  protected:
    // The result of GetComponent is dereferenced untested, so an object carrying this component
    // must have a Rigidbody as well.
    void OnDestroy() override { GetComponent<Rigidbody>()->AddForce(Vec3(0, 1, 0)); }
};
class PhysicsChecks : public testing_support::RuntimeTest {};
}  // namespace

TEST_F(PhysicsChecks, MisuseLogsAndTheWorldGoesOnAsItWas) {
    SceneObject* ground = rt().CreateObject("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    // One unit thick and centred at y = -0.5, the slab has its top at y = 0; it reaches 5 units
    // from the centre along x and z.
    ground->AddComponent<BoxCollider>(Vec3(0), Vec3(10, 1, 10));
    SceneObject* crate = rt().CreateObject("Crate");
    crate->transform().SetPosition({0, 2, 0});
    crate->AddComponent<BoxCollider>();
    Rigidbody* body = crate->AddComponent<Rigidbody>();
    // Without gravity the crate hangs at (0, 2, 0), so the cases can compare its velocity and
    // position exactly.
    body->useGravity = false;
    Frames(1);
    // The ray starts at x = 3, z = 3: over the slab, which reaches to 5, but well to the side of
    // the crate.
    const Vec3 down(0, -1, 0), above(3, 5, 3);
    RaycastHit hit;
    // Filled with three entries beforehand, so that finding it empty later shows RaycastAll
    // cleared it, not that it was never touched.
    std::vector<RaycastHit> hits(3);
    // The cases share this one world, so a bad value that got through in one could also upset
    // those after it and the closing queries.
    testing_support::ExpectEachCheckLogs({
        {"a force that is not a number",
         [&] {
             body->AddForce(Vec3(0, kNaN, 0), ForceMode::Impulse);
             // Frames run before the check so that physics steps get the chance to apply anything
             // the call left pending.
             Frames(3);
             // NaN equals nothing, not even itself, so a velocity spoiled by the force would fail
             // this comparison.
             EXPECT_EQ(body->velocity, Vec3(0));
         },
         "physics: AddForce on \"Crate\" of a force that is not a number"},
        {"a move to infinity",
         [&] {
             body->MovePosition(Vec3(kInf, 0, 0));
             Frames(3);
             EXPECT_EQ(body->position(), Vec3(0, 2, 0));
         },
         "physics: MovePosition of \"Crate\" to a position that is not a number"},
        {"a rotation of zero length",
         [&] {
             // All four parts are finite, so a test for NaN or infinity alone would let this
             // through; its length of 0 is what rules it out.
             body->MoveRotation(Quat(0, 0, 0, 0));
             Frames(3);
             EXPECT_EQ(body->rotation(), QuatIdentity());
         },
         "physics: MoveRotation of \"Crate\" to a rotation that is not one"},
        {"a push on a body being destroyed",
         [&] {
             SceneObject* dying = rt().CreateObject("Dying");
             dying->AddComponent<Rigidbody>();
             dying->AddComponent<PushesWhileDestroyed>();
             // Destroying at once runs OnDestroy inside this call, so the push and its log fall
             // within this case.
             rt().DestroyImmediate(dying);
         },
         "physics: AddForce on \"Dying\", which is destroyed"},
        {"a gravity that is not a number",
         [] {
             Physics::SetGravity(Vec3(0, kNaN, 0));
             EXPECT_EQ(Physics::gravity(), Vec3(0, -9.81f, 0));
         },
         "physics: SetGravity"},
        {"a ray from nowhere", [&] { EXPECT_FALSE(Physics::Raycast(Vec3(kNaN), down, 100, hit)); },
         "physics: Raycast of a ray that is not a number"},
        {"a ray of negative length", [&] { EXPECT_FALSE(Physics::Raycast(above, down, -1, hit)); },
         "-1.000000 long"},
        {"a ray along no direction that is a number",
         [&] {
             // An infinite direction cannot be normalised: infinity divided by infinity is NaN.
             EXPECT_EQ(Physics::RaycastAll(above, Vec3(0, -kInf, 0), 100, hits), 0);
             EXPECT_TRUE(hits.empty());
         },
         "physics: RaycastAll of a ray that is not a number"},
        {"a sphere of no number's size",
         [] { EXPECT_TRUE(Physics::OverlapSphere(Vec3(0), kNaN).empty()); },
         "physics: OverlapSphere"},
    });
    // The queries as they should be asked still answer.
    EXPECT_TRUE(Physics::Raycast(above, down, 100, hit));
    // The small sphere sits at the crate's centre, 2 units above the ground, so a single hit shows
    // the crate is still in place.
    EXPECT_EQ(Physics::OverlapSphere(Vec3(0, 2, 0), 0.1f).size(), 1u);
}
