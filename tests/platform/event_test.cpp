/*
 * Checks how Event keeps and calls its subscribers: order, equal entries, changes made during a
 * raise, and entries that end with their receiver, their Subscription or the runtime. Handlers
 * append a short text to g_heard, and comparing the whole list reveals missing, extra and
 * misplaced calls alike. ev belongs to a single test, while g_ev and g_static live as long as the
 * process, so their entries can outlast a test unless something clears them.
 */
#include "platform/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
std::vector<std::string> g_heard;

// A plain receiver outside the runtime. Heard and Other have the same signature, so only the
// operation tells their entries apart.
struct Listener {
    std::string name;
    void Heard(int v) { g_heard.push_back(name + std::to_string(v)); }
    void Other(int v) { g_heard.push_back(name + "other" + std::to_string(v)); }
};

void FreeListener(int v) {
    g_heard.push_back("free" + std::to_string(v));
}

// A receiver that dies with its scene object, so the runtime knows when it is gone.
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
    // Removes one of the two equal entries, so 2 is still heard once; after the second removal 3
    // is not heard.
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
    // Taking out the last equal entry leaves a before b. Taking out the first would give b1, a1.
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
// Global so that SelfEditing can reach it from inside its own handler.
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
    // This raise works on the list as it stood at the start: self and after are called, late is
    // not. The next one calls after and then late, which was added at the end.
    g_ev.Raise(1);
    g_ev.Raise(2);
    // g_ev outlives this test, so the entry for the local listener has to go before the listener
    // does.
    g_ev.Clear();
    EXPECT_EQ(g_heard, (V{"self1", "after1", "after2", "late2"}));
}

TEST_F(EventTest, DestroyedReceiverIsNeverCalled) {
    SceneObject* o = rt().CreateObject("Gone");
    auto* l = o->AddComponent<ComponentListener>();
    ev.Subscribe(l, &ComponentListener::Heard);
    ev.Raise(1);
    // Nobody unsubscribes; the destruction alone has to keep the second raise from calling the
    // listener.
    rt().DestroyImmediate(o);
    ev.Raise(2);
    EXPECT_EQ(g_heard, (V{"Gone1"}));
}

namespace {
Event<int> g_static;  // a process-wide event, as game classes declare them

// Subscribes at creation: one entry dropped at its next disable, one kept until destroyed.
class ScopedListener : public Component {
  public:
    void OnCreate() override {
        SubscribeUntilDisable(g_static, &ScopedListener::UntilDisable);
        SubscribeUntilDestroy(g_static, &ScopedListener::UntilDestroy);
    }
    void UntilDisable(int v) { g_heard.push_back(name() + "-disable" + std::to_string(v)); }
    void UntilDestroy(int v) { g_heard.push_back(name() + "-destroy" + std::to_string(v)); }
};

// Destroys `victim` when it hears the event; subscribed before it.
class Destroyer : public Component {
  public:
    // Set after AddComponent, when OnCreate has already subscribed, so it has to be filled in
    // before the first raise.
    SceneObject* victim = nullptr;
    void OnCreate() override { SubscribeUntilDestroy(g_static, &Destroyer::Heard); }
    // Destroys at once and not at the end of the frame, so the victim is gone while the raise is
    // still running.
    void Heard(int) { Runtime::Get().DestroyImmediate(victim); }
};
}  // namespace

TEST_F(EventTest, ScopedSubscriptionsDropAtDisableAndAtDestroy) {
    SceneObject* o = rt().CreateObject("L");
    o->AddComponent<ScopedListener>();
    EXPECT_EQ(g_static.Count(), 2);
    g_static.Raise(1);
    o->SetActive(false);
    EXPECT_EQ(g_static.Count(), 1);  // the disable one is gone, the destroy one stays
    g_static.Raise(2);
    o->SetActive(true);  // not subscribed again: it subscribed at creation only
    g_static.Raise(3);
    rt().DestroyImmediate(o);
    EXPECT_EQ(g_static.Count(), 0);  // removed, not only skipped
    g_static.Raise(4);
    // Both entries hear 1. The disable drops the first, so 2 and 3 reach only the second, and 4
    // reaches nobody.
    EXPECT_EQ(g_heard, (V{"L-disable1", "L-destroy1", "L-destroy2", "L-destroy3"}));
}

TEST_F(EventTest, SubscriberDestroyedDuringARaiseIsNotCalled) {
    SceneObject* victim = rt().CreateObject("Victim");
    SceneObject* killer = rt().CreateObject("Killer");
    killer->AddComponent<Destroyer>()->victim = victim;  // subscribed first, so raised first
    victim->AddComponent<ScopedListener>();
    g_static.Raise(1);
    // Both of the victim's entries were in the list when the raise began, yet neither runs: a dead
    // receiver is skipped even within the current raise.
    EXPECT_TRUE(g_heard.empty());
    EXPECT_EQ(g_static.Count(), 1);  // only the destroyer's entry is left
}

TEST_F(EventTest, ResetClearsEveryEventAndEmptiesItsSubscriptions) {
    Listener a{"a"};
    g_static.Subscribe(&a, &Listener::Heard);
    Subscription s = ev.Listen(&a, &Listener::Heard);
    // Has to empty the global event and the fixture's own one, and with them the Subscription held
    // outside.
    Runtime::Reset();
    EXPECT_TRUE(g_static.Empty());
    EXPECT_TRUE(ev.Empty());
    EXPECT_FALSE(s.active());
    ev.Subscribe(&a, &Listener::Heard);
    s.Reset();  // empty: removes nothing that came later
    ev.Raise(1);
    // The new entry equals the one s once held. If s still removed by receiver and operation, a1
    // would be missing.
    EXPECT_EQ(g_heard, (V{"a1"}));
}

TEST_F(EventTest, SubscriptionRemovesExactlyItsEntryAndMoves) {
    Listener a{"a"};
    Subscription first = ev.Listen(&a, &Listener::Heard);
    ev.Subscribe(&a, &Listener::Heard);  // an equal plain entry after it
    Subscription moved = std::move(first);
    EXPECT_FALSE(first.active());  // NOLINT(bugprone-use-after-move): moved-from is empty
    ev.Raise(1);
    moved.Reset();
    ev.Raise(2);
    // Two entries hear 1; after the handle gives up its own, one is left for 2.
    EXPECT_EQ(g_heard, (V{"a1", "a1", "a2"}));
    {
        // The handle ends with the block and takes its entry along, so 3 reaches FreeListener and
        // 4 does not.
        Subscription scoped = ev.Listen(&FreeListener);
        ev.Raise(3);
    }
    ev.Raise(4);
    EXPECT_EQ(g_heard, (V{"a1", "a1", "a2", "a3", "free3", "a4"}));
}

TEST_F(EventTest, SubscriptionOutlivingItsEventIsSafe) {
    Listener a{"a"};
    Subscription s;
    {
        // The event dies before the handle, so the handle has to notice this: it turns inactive,
        // and its Reset has nothing left to remove.
        Event<int> shortLived;
        s = shortLived.Listen(&a, &Listener::Heard);
        EXPECT_TRUE(s.active());
    }
    EXPECT_FALSE(s.active());
    s.Reset();
}
