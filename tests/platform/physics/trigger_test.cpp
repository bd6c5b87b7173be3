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

namespace {
// Every report of the probes below, in the order they arrive: "<receiver><-enter:<other>".
Log g_heard;

class Ear : public Component {
  protected:
    void OnTriggerEnter(Collider& other) override {
        g_heard.push_back(gameObject()->name + "<-enter:" + other.name());
    }
    void OnTriggerExit(Collider& other) override {
        g_heard.push_back(gameObject()->name + "<-exit:" + other.name());
    }
};

// On the first report it hears, does `act` (once).
class Meddler : public Component {
  public:
    void (*act)(SceneObject* self, Collider& other) = nullptr;

  protected:
    void OnTriggerEnter(Collider& other) override {
        if (!act) return;
        auto once = act;
        act = nullptr;
        once(gameObject(), other);
    }
};

SceneObject* g_third = nullptr;

class TriggerEventsTest : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        g_heard.clear();
        g_third = nullptr;
    }
    static SceneObject* Make(const std::string& name, const Vec3& at, const Vec3& size,
                             bool trigger) {
        SceneObject* o = Runtime::Get().CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider>(Vec3(0), size)->isTrigger = trigger;
        o->AddComponent<Ear>();
        return o;
    }
};
}  // namespace

TEST_F(TriggerEventsTest, ACallbackMayDestroyOrDisableItselfTheOtherOrAThirdMidDelivery) {
    // A gate (created first: its pairs come first, and it hears first in each) and three crates
    // on it. The gate's first report runs the case's act, in the middle of the step's delivery.
    struct Case {
        const char* name;
        void (*act)(SceneObject* self, Collider& other);
        Log heard;
    };
    const Case cases[] = {
        {"gate destroys itself",
         [](SceneObject* self, Collider&) { Runtime::Get().DestroyImmediate(self); },
         {"Gate<-enter:A"}},
        {"gate hides itself",
         [](SceneObject* self, Collider&) { self->SetActive(false); },
         {"Gate<-enter:A"}},
        {"gate destroys the other side",
         [](SceneObject*, Collider& other) { Runtime::Get().DestroyImmediate(other.gameObject()); },
         {"Gate<-enter:A", "Gate<-exit:A", "Gate<-enter:B", "B<-enter:Gate", "Gate<-enter:C",
          "C<-enter:Gate"}},
        {"gate destroys the other collider",
         [](SceneObject*, Collider& other) { Runtime::Get().DestroyImmediate(&other); },
         {"Gate<-enter:A", "Gate<-exit:A", "Gate<-enter:B", "B<-enter:Gate", "Gate<-enter:C",
          "C<-enter:Gate"}},
        {"gate destroys a third",
         [](SceneObject*, Collider&) { Runtime::Get().DestroyImmediate(g_third); },
         {"Gate<-enter:A", "A<-enter:Gate", "Gate<-enter:B", "B<-enter:Gate"}},
        {"gate disables a third's collider",
         [](SceneObject*, Collider&) { g_third->GetComponent<BoxCollider>()->SetEnabled(false); },
         {"Gate<-enter:A", "A<-enter:Gate", "Gate<-enter:B", "B<-enter:Gate"}},
        {"gate destroys a third at the end of the frame",
         [](SceneObject*, Collider&) { Destroy(g_third); },
         {"Gate<-enter:A", "A<-enter:Gate", "Gate<-enter:B", "B<-enter:Gate", "Gate<-enter:C",
          "C<-enter:Gate", "Gate<-exit:C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        g_heard.clear();
        SceneObject* gate = Make("Gate", {0, 0, 0}, Vec3(4), true);
        gate->AddComponent<Meddler>()->act = c.act;
        Make("A", {0, 0, 0}, Vec3(0.5f), false);
        Make("B", {0, 0, 0}, Vec3(0.5f), false);
        g_third = Make("C", {0, 0, 0}, Vec3(0.5f), false);
        Frames(2);  // one step
        Frames(3);  // and a few more: nothing further is owed
        EXPECT_EQ(g_heard, c.heard);
    }
}

TEST_F(TriggerEventsTest, DeliveryOrderIsThePairsWhateverTheEnablingOrderAndPlaces) {
    // Two zones and three crates, created in the order Z1 Z2 A B C, enabled in various orders
    // and laid out along different axes: the reports come in the same order every time, ends
    // before beginnings, each by the pair's two creation numbers.
    struct Case {
        const char* name;
        int enable[5];  // creation indices, in the order they are switched on
        Vec3 step;      // between neighbouring crates
    };
    const Case cases[] = {
        {"created order, along x", {0, 1, 2, 3, 4}, {1, 0, 0}},
        {"reversed, along x backwards", {4, 3, 2, 1, 0}, {-1, 0, 0}},
        {"mixed, along z", {3, 0, 4, 2, 1}, {0, 0, 1}},
        {"mixed, along y backwards", {2, 4, 1, 0, 3}, {0, -1, 0}},
    };
    const Log enters = {"Z1<-enter:Z2", "Z2<-enter:Z1", "Z1<-enter:A", "A<-enter:Z1",
                        "Z1<-enter:B",  "B<-enter:Z1",  "Z1<-enter:C", "C<-enter:Z1",
                        "Z2<-enter:A",  "A<-enter:Z2",  "Z2<-enter:C", "C<-enter:Z2"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        g_heard.clear();
        // Along the case's axis: A at 0, C at 2, B at 3; Z1 covers all three, Z2 misses B.
        Vec3 along = glm::abs(c.step);
        SceneObject* made[5] = {
            Make("Z1", c.step * 1.5f, Vec3(4), true),
            Make("Z2", c.step * 1.0f, Vec3(4) - along * 1.4f, true),
            Make("A", Vec3(0), Vec3(0.5f), false),
            Make("B", c.step * 3.0f, Vec3(0.5f), false),
            Make("C", c.step * 2.0f, Vec3(0.5f), false),
        };
        for (SceneObject* o : made) o->SetActive(false);
        for (int k : c.enable) made[k]->SetActive(true);
        Frames(2);
        EXPECT_EQ(g_heard, enters);
        // Everything leaves at once: the ends, in the same pair order.
        g_heard.clear();
        for (int k = 2; k < 5; ++k)
            made[k]->transform().SetPosition(made[k]->transform().position() + Vec3(0, 50, 0));
        Frames(2);
        EXPECT_EQ(g_heard,
                  (Log{"Z1<-exit:A", "A<-exit:Z1", "Z1<-exit:B", "B<-exit:Z1", "Z1<-exit:C",
                       "C<-exit:Z1", "Z2<-exit:A", "A<-exit:Z2", "Z2<-exit:C", "C<-exit:Z2"}));
    }
}

namespace {
// Counts the physics steps, and notes at which step each report arrives.
class StepCounter : public Component {
  public:
    static inline int steps = 0;

  protected:
    void OnFixedUpdate() override { ++steps; }
    void OnTriggerEnter(Collider&) override { g_heard.push_back("enter@" + std::to_string(steps)); }
    void OnTriggerExit(Collider&) override { g_heard.push_back("exit@" + std::to_string(steps)); }
};
}  // namespace

TEST_F(TriggerEventsTest, AFrameThatCatchesUpDeliversAfterEachStep) {
    // One frame of 0.04 s runs two steps: the cart (40 units/s) crosses the gate in the first
    // and is past it in the second, and each report comes right after its own step.
    SceneObject* gate = Runtime::Get().CreateObject("Gate");
    gate->AddComponent<BoxCollider>(Vec3(0), Vec3(0.1f, 1, 1))->isTrigger = true;
    gate->AddComponent<StepCounter>();
    SceneObject* cart = Runtime::Get().CreateObject("Cart");
    cart->transform().SetPosition({-0.45f, 0, 0});
    cart->AddComponent<BoxCollider>(Vec3(0), Vec3(0.2f));
    auto* body = cart->AddComponent<Rigidbody>();
    body->useGravity = false;
    Frames(2);  // the counter starts, one step notes where the cart stands
    StepCounter::steps = 0;
    body->velocity = {40, 0, 0};
    Runtime::Get().Frame(0.04f);
    EXPECT_EQ(g_heard, (Log{"enter@1", "exit@2"}));
}
