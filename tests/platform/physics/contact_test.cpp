// Bodies against bodies and against the ground: stacking, friction, spin, and fast bodies that
// must neither pass through thin ground nor slip past triggers between two steps.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/runtime_fixture.h"

using namespace platform;
using testing_support::kFrame;
using testing_support::RuntimeTest;

namespace {
class ContactTest : public RuntimeTest {
  protected:
    // A wide ground slab `thickness` thick whose top face is at y = 0.
    static SceneObject* Ground(float thickness = 1) {
        SceneObject* g = Runtime::Get().CreateObject("Ground");
        g->transform().SetPosition({0, -thickness / 2, 0});
        g->AddComponent<BoxCollider>(Vec3(0), Vec3(40, thickness, 40));
        return g;
    }
    static Rigidbody* Box(const Vec3& at, float size = 1) {
        SceneObject* o = Runtime::Get().CreateObject("Box");
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>(Vec3(0), Vec3(size));
        return o->AddComponent<Rigidbody>();
    }
};

class EnterCounter : public Component {
  public:
    int enters = 0, exits = 0;

  protected:
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};
}  // namespace

TEST_F(ContactTest, SixBoxesDroppedInAColumnSettleAsAStack) {
    Ground();
    Rigidbody* boxes[6];
    for (int i = 0; i < 6; ++i) boxes[i] = Box({0, 0.6f + 1.1f * static_cast<float>(i), 0});
    RunSeconds(3);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(boxes[i]->position().y, 0.5f + static_cast<float>(i), 0.02f);
        EXPECT_NEAR(boxes[i]->position().x, 0, 1e-3);
        EXPECT_NEAR(boxes[i]->position().z, 0, 1e-3);
        EXPECT_NEAR(boxes[i]->speed(), 0, 0.05f);
    }
}

TEST_F(ContactTest, PartDroppedOnAPartRestsOnTopSharingTheCorrectionByMass) {
    Ground();
    Rigidbody* base = Box({0, 0.5f, 0});
    base->mass = 4;
    Rigidbody* part = Box({0.3f, 2.5f, 0}, 0.5f);
    RunSeconds(2);
    EXPECT_NEAR(base->position().y, 0.5f, 0.01f);
    EXPECT_NEAR(part->position().y, 1.25f, 0.01f);  // on top, not sunk in nor shoved aside
    EXPECT_NEAR(part->position().x, 0.3f, 1e-3);
    EXPECT_NEAR(base->position().x, 0, 1e-3);
}

TEST_F(ContactTest, PushedBoxSlowsAndStops) {
    Ground();
    Rigidbody* box = Box({0, 0.5f, 0});
    RunSeconds(0.2f);
    box->velocity = {5, 0, 0};
    RunSeconds(1.5f);  // 5 units/s at 0.5 x 9.81 of friction: stops after about 1 s
    EXPECT_NEAR(box->speed(), 0, 1e-3);
    float x = box->position().x;
    EXPECT_GT(x, 2);
    EXPECT_LT(x, 3.5f);
    RunSeconds(1);
    EXPECT_NEAR(box->position().x, x, 1e-4);
}

TEST_F(ContactTest, SpinningPartDroppedOnTheGroundRestsWithinASecond) {
    Ground();
    Rigidbody* part = Box({0, 0.35f, 0}, 0.5f);
    part->velocity = {1, 0, 0};
    part->angularVelocity = {0, 6, 2};
    RunSeconds(1.2f);
    EXPECT_LT(part->speed(), 1e-3);
    EXPECT_LT(glm::length(part->angularVelocity), 0.01f);
}

TEST_F(ContactTest, FastSmallBodiesNeverPassThroughThinGround) {
    // Small bodies thrown down at 20 to 30 units/s from many heights onto 0.1-unit ground.
    int fell = 0, drops = 0;
    for (float speed : {20.0f, 25.0f, 30.0f}) {
        for (int k = 0; k < 12; ++k) {
            Runtime::Reset();
            Ground(0.1f);
            Rigidbody* body = Box({0, 1 + 0.037f * static_cast<float>(k), 0}, 0.2f);
            body->velocity = {0, -speed, 0};
            RunSeconds(0.5f);
            ++drops;
            if (body->position().y < 0) ++fell;
        }
    }
    EXPECT_EQ(fell, 0) << "of " << drops;
}

TEST_F(ContactTest, ItemsMovedEachFrameNeverSlipPastAHalfUnitTrigger) {
    // An item carried by the finger at 30 units/s (moved on every frame, no body) across a
    // half-unit trigger, from many starting places.
    int missed = 0;
    for (int k = 0; k < 20; ++k) {
        Runtime::Reset();
        SceneObject* zone = rt().CreateObject("Zone");
        zone->AddComponent<BoxCollider>(Vec3(0), Vec3(0.5f))->isTrigger = true;
        auto* counter = zone->AddComponent<EnterCounter>();
        SceneObject* item = rt().CreateObject("Item");
        Vec3 at(-3 - 0.05f * static_cast<float>(k), 0, 0);
        item->transform().SetPosition(at);
        item->AddComponent<SphereCollider>(Vec3(0), 0.05f);
        for (int f = 0; f < 30; ++f) {
            at.x += 30 * kFrame;
            item->transform().SetPosition(at);
            Frames(1);
        }
        if (counter->enters != 1 || counter->exits != 1) ++missed;
    }
    EXPECT_EQ(missed, 0);
}

TEST_F(ContactTest, APlacedItemDoesNotEnterWhatLiesBetween) {
    // Putting an item somewhere far (not moving it there) does not sweep through the trigger.
    SceneObject* zone = rt().CreateObject("Zone");
    zone->AddComponent<BoxCollider>(Vec3(0), Vec3(0.5f))->isTrigger = true;
    auto* counter = zone->AddComponent<EnterCounter>();
    SceneObject* item = rt().CreateObject("Item");
    item->transform().SetPosition({-5, 0, 0});
    item->AddComponent<SphereCollider>(Vec3(0), 0.05f);
    Frames(3);
    item->transform().SetPosition({5, 0, 0});
    Frames(3);
    EXPECT_EQ(counter->enters, 0);
}

TEST_F(ContactTest, InterpolatedBodiesMoveEvenlyOnEveryFrame) {
    // 3 units/s with 50 Hz steps and 60 Hz frames: stepped, the drawn x stands still one frame
    // in six and jumps a whole step in the others; interpolated, it moves 0.05 every frame.
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "interpolated" : "stepped");
        Runtime::Reset();
        Rigidbody* body = Box({0, 5, 0});
        body->useGravity = false;
        body->velocity = {3, 0, 0};
        body->interpolate = smooth;
        Frames(3);
        float last = body->transform().position().x;
        float least = 1, most = 0;
        for (int f = 0; f < 60; ++f) {
            Frames(1);
            float x = body->transform().position().x;
            least = std::min(least, x - last);
            most = std::max(most, x - last);
            last = x;
        }
        if (smooth) {
            EXPECT_NEAR(least, 3 * kFrame, 1e-3f);
            EXPECT_NEAR(most, 3 * kFrame, 1e-3f);
        } else {
            EXPECT_NEAR(least, 0, 1e-5f);
            EXPECT_NEAR(most, 3 * 0.02f, 1e-4f);
        }
    }
}

TEST_F(ContactTest, InterpolationLeavesTheSteppedPoseToTheGameAndHonoursMoves) {
    // Physics-step hooks read the stepped pose; a body put somewhere by its transform stays.
    struct StepProbe : Component {
        Rigidbody* body = nullptr;
        std::vector<float> seen;
        void OnFixedUpdate() override { seen.push_back(transform().position().x); }
    };
    Rigidbody* body = Box({0, 5, 0});
    body->useGravity = false;
    body->velocity = {3, 0, 0};
    body->interpolate = true;
    auto* probe = body->gameObject()->AddComponent<StepProbe>();
    Frames(30);
    for (size_t i = 1; i < probe->seen.size(); ++i)
        EXPECT_NEAR(probe->seen[i] - probe->seen[i - 1], 0.06f, 1e-4f) << i;
    body->transform().SetPosition({10, 5, 0});
    Frames(1);
    EXPECT_GE(body->transform().position().x, 10);
    EXPECT_LE(body->transform().position().x, 10 + 0.061f);
}
