// Bodies at rest fall asleep with what they touch, and wake on whatever could set them moving;
// shapes that are not on awake bodies are kept between steps and follow every change.
#include <string>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/runtime_fixture.h"

using namespace platform;
using testing_support::RuntimeTest;

namespace {
class SleepTest : public RuntimeTest {
  protected:
    // A 20 x 1 x 20 ground slab whose top face is at y = 0.
    static SceneObject* Ground() {
        SceneObject* g = Runtime::Get().CreateObject("Ground");
        g->transform().SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>(Vec3(0), Vec3(20, 1, 20));
        return g;
    }
    static Rigidbody* Box(const Vec3& at, const char* name = "Box") {
        SceneObject* o = Runtime::Get().CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>();
        return o->AddComponent<Rigidbody>();
    }
};

class EnterCounter : public Component {
  public:
    int enters = 0;

  protected:
    void OnTriggerEnter(Collider&) override { ++enters; }
};
}  // namespace

TEST_F(SleepTest, AStackAtRestSleepsAndWakesWholeWhenABodyRunsIntoIt) {
    Ground();
    Rigidbody* stack[3];
    for (int i = 0; i < 3; ++i) stack[i] = Box({0, 0.6f + 1.1f * static_cast<float>(i), 0});
    RunSeconds(0.3f);
    for (Rigidbody* b : stack) EXPECT_FALSE(b->IsSleeping());  // still falling and settling
    RunSeconds(3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(stack[i]->IsSleeping());
        EXPECT_EQ(stack[i]->velocity, Vec3(0));
        EXPECT_NEAR(stack[i]->position().y, 0.5f + static_cast<float>(i), 0.02f);
    }
    // A cart slides into the bottom box: it wakes, and the boxes on it with it.
    Rigidbody* cart = Box({-3, 0.5f, 0}, "Cart");
    cart->friction = 0;
    cart->velocity = {4, 0, 0};
    RunSeconds(0.6f);
    for (Rigidbody* b : stack) EXPECT_FALSE(b->IsSleeping());
    EXPECT_GT(stack[0]->position().x, 0.05f);  // shoved
    RunSeconds(6);                             // and all at rest again
    for (Rigidbody* b : stack) EXPECT_TRUE(b->IsSleeping());
}

TEST_F(SleepTest, ASleepingBodyWakesOnWhateverCouldMoveIt) {
    // A box asleep on the ground (or on a platform that is a child of a mover); each case does
    // one thing to it or around it and says where the box must be soon after.
    struct Case {
        const char* name;
        void (*act)(Rigidbody* box, SceneObject* ground);
        float below;  // the box's height is under this after 0.5 s (it moved down), or
        float above;  // over this
    };
    const Case cases[] = {
        {"force added",
         [](Rigidbody* b, SceneObject*) {
             b->AddForce({0, 600, 0});
         },
         99, 0.6f},
        {"velocity set",
         [](Rigidbody* b, SceneObject*) {
             b->velocity = {0, 5, 0};
         },
         99, 0.6f},
        {"moved up by its transform",
         [](Rigidbody* b, SceneObject*) {
             b->transform().SetPosition({0, 3, 0});
         },
         2.9f, 0},
        {"moved up by MovePosition",
         [](Rigidbody* b, SceneObject*) {
             b->MovePosition({0, 3, 0});
         },
         2.9f, 0},
        {"gravity reversed",
         [](Rigidbody*, SceneObject*) {
             Physics::SetGravity({0, 9.81f, 0});
         },
         99, 0.6f},
        {"ground switched off",
         [](Rigidbody*, SceneObject* g) { g->GetComponent<BoxCollider>()->SetEnabled(false); },
         0.3f, -99},
        {"ground turned into a trigger",
         [](Rigidbody*, SceneObject* g) { g->GetComponent<BoxCollider>()->isTrigger = true; }, 0.3f,
         -99},
        {"ground moved down",
         [](Rigidbody*, SceneObject* g) {
             g->transform().SetPosition({0, -1.5f, 0});
         },
         0.3f, -99},
        {"ground made thinner",
         [](Rigidbody*, SceneObject* g) {
             g->GetComponent<BoxCollider>()->size = Vec3(20, 0.5f, 20);
             g->GetComponent<BoxCollider>()->center = Vec3(0, -0.25f, 0);
         },
         0.3f, -99},
        {"ground's parent moved up",
         [](Rigidbody*, SceneObject* g) {
             g->transform().parent()->SetPosition({0, 1, 0});
         },
         99, 1.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        SceneObject* base = Runtime::Get().CreateObject("Base");
        SceneObject* ground = Ground();
        ground->transform().SetParent(base);
        Rigidbody* box = Box({0, 0.5f, 0});
        RunSeconds(1.5f);
        ASSERT_TRUE(box->IsSleeping());
        c.act(box, ground);
        RunSeconds(0.5f);
        float y = box->position().y;
        EXPECT_LT(y, c.below);
        EXPECT_GT(y, c.above);
    }
}

TEST_F(SleepTest, SettingsThatChangeWakeTheBody) {
    // A box asleep in the air with gravity off; gravity back on lets it fall.
    Rigidbody* box = Box({0, 5, 0});
    box->useGravity = false;
    RunSeconds(1);
    ASSERT_TRUE(box->IsSleeping());
    box->useGravity = true;
    RunSeconds(0.5f);
    EXPECT_FALSE(box->IsSleeping());
    EXPECT_LT(box->position().y, 4);
}

TEST_F(SleepTest, KeptShapesFollowTheirParentsAndSizes) {
    // A trigger that never moves by itself: moved through its parent, then grown, it still
    // meets what it reaches.
    SceneObject* holder = Runtime::Get().CreateObject("Holder");
    SceneObject* zone = Runtime::Get().CreateObject("Zone");
    zone->transform().SetParent(holder);
    auto* area = zone->AddComponent<BoxCollider>(Vec3(0), Vec3(1));
    area->isTrigger = true;
    auto* counter = zone->AddComponent<EnterCounter>();
    SceneObject* post = Runtime::Get().CreateObject("Post");
    post->transform().SetPosition({5, 0, 0});
    post->AddComponent<BoxCollider>(Vec3(0), Vec3(1));
    SceneObject* far = Runtime::Get().CreateObject("Far");
    far->transform().SetPosition({5, 0, 3.5f});
    far->AddComponent<BoxCollider>(Vec3(0), Vec3(1));
    Frames(10);
    EXPECT_EQ(counter->enters, 0);
    holder->transform().SetPosition({5, 0, 0});
    Frames(2);
    EXPECT_EQ(counter->enters, 1);
    area->size = Vec3(1, 1, 8);
    Frames(2);
    EXPECT_EQ(counter->enters, 2);
}
