#include "platform/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
std::vector<std::string> g_heard;

struct Listener {
    std::string name;
    void Heard(int v) { g_heard.push_back(name + std::to_string(v)); }
    void Other(int v) { g_heard.push_back(name + "other" + std::to_string(v)); }
};

void FreeListener(int v) {
    g_heard.push_back("free" + std::to_string(v));
}

class ComponentListener : public Component {
  public:
    void Heard(int v) { g_heard.push_back(name() + std::to_string(v)); }
};

class EventTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        g_heard.clear();
    }
    Event<int> ev;
};
using V = std::vector<std::string>;
}  // namespace

TEST_F(EventTest, RaiseWithNoSubscriberDoesNothing) {
    ev.Raise(1);
    EXPECT_TRUE(g_heard.empty());
}

TEST_F(EventTest, DoubleSubscriptionRunsTwiceUntilRemovedTwice) {
    Listener a{"a"};
    ev.Subscribe(&a, &Listener::Heard);
    ev.Subscribe(&a, &Listener::Heard);
    ev.Raise(1);
    ev.Unsubscribe(&a, &Listener::Heard);
    ev.Raise(2);
    ev.Unsubscribe(&a, &Listener::Heard);
    ev.Raise(3);
    EXPECT_EQ(g_heard, (V{"a1", "a1", "a2"}));
}

TEST_F(EventTest, EqualityIsOperationAndReceiver) {
    Listener a{"a"}, b{"b"};
    ev.Subscribe(&a, &Listener::Heard);
    ev.Subscribe(&a, &Listener::Other);
    ev.Subscribe(&FreeListener);
    ev.Unsubscribe(&b, &Listener::Heard);  // other receiver: not in the list
    ev.Unsubscribe(&a, &Listener::Other);  // same receiver, other operation
    ev.Raise(1);
    EXPECT_EQ(g_heard, (V{"a1", "free1"}));
}

TEST_F(EventTest, UnsubscribeRemovesTheLastEqualEntry) {
    Listener a{"a"}, b{"b"};
    ev.Subscribe(&a, &Listener::Heard);
    ev.Subscribe(&b, &Listener::Heard);
    ev.Subscribe(&a, &Listener::Heard);
    ev.Unsubscribe(&a, &Listener::Heard);
    ev.Raise(1);
    EXPECT_EQ(g_heard, (V{"a1", "b1"}));
}

TEST_F(EventTest, OrderIsSubscriptionOrderAndRemovalKeepsTheRest) {
    Listener a{"a"}, b{"b"}, c{"c"};
    ev.Subscribe(&a, &Listener::Heard);
    ev.Subscribe(&b, &Listener::Heard);
    ev.Subscribe(&c, &Listener::Heard);
    ev.Raise(1);
    ev.Unsubscribe(&b, &Listener::Heard);
    ev.Raise(2);
    EXPECT_EQ(g_heard, (V{"a1", "b1", "c1", "a2", "c2"}));
}

namespace {
Event<int> g_ev;
Listener g_late{"late"};
struct SelfEditing {
    void Heard(int v) {
        g_heard.push_back("self" + std::to_string(v));
        g_ev.Unsubscribe(this, &SelfEditing::Heard);
        g_ev.Subscribe(&g_late, &Listener::Heard);
    }
};
}  // namespace

TEST_F(EventTest, ChangesDuringARaiseApplyFromTheNextRaise) {
    SelfEditing s;
    Listener after{"after"};
    g_ev.Clear();
    g_ev.Subscribe(&s, &SelfEditing::Heard);
    g_ev.Subscribe(&after, &Listener::Heard);
    g_ev.Raise(1);
    g_ev.Raise(2);
    g_ev.Clear();
    EXPECT_EQ(g_heard, (V{"self1", "after1", "after2", "late2"}));
}

TEST_F(EventTest, DestroyedReceiverIsNeverCalled) {
    SceneObject* o = rt().CreateObject("Gone");
    auto* l = o->AddComponent<ComponentListener>();
    ev.Subscribe(l, &ComponentListener::Heard);
    ev.Raise(1);
    rt().DestroyImmediate(o);
    ev.Raise(2);
    EXPECT_EQ(g_heard, (V{"Gone1"}));
}
