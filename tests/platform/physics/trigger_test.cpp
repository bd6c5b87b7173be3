/*
 * Checks when colliders tell their objects that a trigger overlap has begun or ended. A probe
 * component on each side appends what it hears to a log, and the tests compare whole logs, so a
 * repeated, missing or misordered report fails as well. Overlaps are noticed in physics steps, so
 * each test changes the scene, runs some frames and only then reads the logs. Several tests
 * destroy or hide an object in mid-overlap, and there handles tell whether its log may still be
 * read.
 */
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/runtime_fixture.h"

using namespace platform;
using testing_support::RuntimeTest;

namespace {
using Log = std::vector<std::string>;

// Records the trigger reports its object receives as "enter:<other>" / "exit:<other>".
class TriggerProbe : public Component {
  public:
    Log calls;

  protected:
    void OnTriggerEnter(Collider& other) override { calls.push_back("enter:" + other.name()); }
    void OnTriggerExit(Collider& other) override { calls.push_back("exit:" + other.name()); }
};

class TriggersTest : public RuntimeTest {
  protected:
    static SceneObject* Make(const std::string& name, const Vec3& at, bool trigger) {
        SceneObject* o = Runtime::Get().CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>()->isTrigger = trigger;
        o->AddComponent<TriggerProbe>();
        return o;
    }
    // The reference points into the probe and is valid only while the object lives.
    static Log& CallsOf(SceneObject* o) { return o->GetComponent<TriggerProbe>()->calls; }
};
}  // namespace

TEST_F(TriggersTest, EnterOnceExitOnceAsABodyPassesThrough) {
    SceneObject* gate = Make("Gate", {0, 0, 0}, true);
    SceneObject* cart = Runtime::Get().CreateObject("Cart");
    cart->transform().SetPosition({-3, 0, 0});
    cart->AddComponent<SphereCollider>();
    auto* probe = cart->AddComponent<TriggerProbe>();
    auto* body = cart->AddComponent<Rigidbody>();
    // Without this the cart would fall away from the gate while crossing it.
    body->useGravity = false;
    body->velocity = {5, 0, 0};

    RunSeconds(0.3f);  // x = -1.5: not yet touching (the shapes meet at x = -1)
    EXPECT_TRUE(CallsOf(gate).empty());
    RunSeconds(0.3f);  // x = 0: inside
    EXPECT_EQ(CallsOf(gate), (Log{"enter:Cart"}));
    EXPECT_EQ(probe->calls, (Log{"enter:Gate"}));
    RunSeconds(1);  // x = 5: gone through
    // Whole logs are compared, so an enter repeated on each step spent inside would fail here.
    EXPECT_EQ(CallsOf(gate), (Log{"enter:Cart", "exit:Cart"}));
    EXPECT_EQ(probe->calls, (Log{"enter:Gate", "exit:Gate"}));
}

// No object here has a Rigidbody, so overlapping triggers are reported without one. Rock and Stone
// overlap but are both solid, so neither hears of the other.
TEST_F(TriggersTest, OnlyPairsWithATriggerAreReported) {
    SceneObject* rock = Make("Rock", {0, 0, 0}, false);
    SceneObject* stone = Make("Stone", {0.5f, 0, 0}, false);
    SceneObject* field = Make("Field", {-0.5f, 0, 0}, true);
    SceneObject* zone = Make("Zone", {0, 0.5f, 0}, true);
    Frames(2);
    EXPECT_EQ(CallsOf(rock), (Log{"enter:Field", "enter:Zone"}));
    // Field spans x from -1 to 0 and Stone from 0 to 1: they share only a face, which does not
    // count as an overlap.
    EXPECT_EQ(CallsOf(stone), (Log{"enter:Zone"}));
    EXPECT_EQ(CallsOf(field), (Log{"enter:Rock", "enter:Zone"}));
    // Partners are reported in their order of creation.
    EXPECT_EQ(CallsOf(zone), (Log{"enter:Rock", "enter:Stone", "enter:Field"}));
}

TEST_F(TriggersTest, ExitWhenAColliderStopsTakingPart) {
    struct Case {
        const char* name;
        void (*end)(SceneObject* crate);
        // A hidden object misses its own exit because it is inactive by then, while disabling only
        // the collider leaves the probe listening. The empty logs belong to destroyed crates and
        // are never compared.
        Log crateAfter;  // what the crate's own object hears
    };
    const Case cases[] = {
        {"collider disabled",
         [](SceneObject* c) { c->GetComponent<BoxCollider>()->SetEnabled(false); },
         {"enter:Gate", "exit:Gate"}},
        {"object hidden", [](SceneObject* c) { c->SetActive(false); }, {"enter:Gate"}},
        {"destroyed at the end of the frame", [](SceneObject* c) { Destroy(c); }, {}},
        {"destroyed at once", [](SceneObject* c) { Runtime::Get().DestroyImmediate(c); }, {}},
        {"collider destroyed",
         [](SceneObject* c) { Runtime::Get().DestroyImmediate(c->GetComponent<BoxCollider>()); },
         {"enter:Gate", "exit:Gate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        SceneObject* gate = Make("Gate", {0, 0, 0}, true);
        SceneObject* crate = Make("Crate", {0.5f, 0, 0}, false);
        // Two of the cases destroy the crate, and only a handle can tell afterwards whether the
        // pointer is still good.
        Handle<SceneObject> crateAlive(crate);
        Frames(2);  // at least one physics step
        ASSERT_EQ(CallsOf(gate), (Log{"enter:Crate"}));
        c.end(crate);
        // Leaves time for the deferred Destroy to happen and for a later physics step to notice.
        Frames(3);
        // The gate hears the exit in each case, with the crate's name even after the crate is
        // gone.
        EXPECT_EQ(CallsOf(gate), (Log{"enter:Crate", "exit:Crate"}));
        if (crateAlive) {
            EXPECT_EQ(CallsOf(crate), c.crateAfter);
        }
    }
}

TEST_F(TriggersTest, ComesBackWithANewEnterWhenReenabled) {
    SceneObject* gate = Make("Gate", {0, 0, 0}, true);
    SceneObject* crate = Make("Crate", {0.5f, 0, 0}, false);
    Frames(2);
    crate->SetActive(false);
    Frames(2);
    crate->SetActive(true);
    Frames(2);
    // Hiding ends the pair for good, so showing the crate again in the same place counts as a
    // fresh overlap.
    EXPECT_EQ(CallsOf(gate), (Log{"enter:Crate", "exit:Crate", "enter:Crate"}));
}

namespace {
// Destroys, at once, whatever enters its object's trigger.
class Crusher : public Component {
  protected:
    // The other collider is gone once this returns, so code that goes on delivering the same
    // pair's reports must not touch it.
    void OnTriggerEnter(Collider& other) override {
        Runtime::Get().DestroyImmediate(other.gameObject());
    }
};
}  // namespace

TEST_F(TriggersTest, AReportMayDestroyTheOtherSide) {
    SceneObject* gate = Make("Gate", {0, 0, 0}, true);
    // Make has already added the probe, so the gate has both a recorder and a destroyer hearing
    // the same enter.
    gate->AddComponent<Crusher>();
    SceneObject* cart = Make("Cart", {0.5f, 0, 0}, false);
    Handle<SceneObject> alive(cart);
    Frames(2);
    EXPECT_FALSE(alive);
    // The exit must still arrive, exactly once, though the cart died during its own enter report.
    EXPECT_EQ(CallsOf(gate), (Log{"enter:Cart", "exit:Cart"}));
}
