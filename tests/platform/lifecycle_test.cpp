/*
 * Pins down the order in which the runtime calls component hooks through creation, frames,
 * activation, destruction, scene loads and spawning. Probe components append "<name>:<hook>" to
 * the shared g_calls; a test drives the runtime, then calls Take to read and empty that list, so
 * each comparison covers just what happened since the last Take. Creation hooks run at once for
 * objects made in the open, but are held back while a scene builder, template or BuildScope is
 * open.
 */
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "support/runtime_fixture.h"

using namespace platform;
using testing_support::RuntimeTest;

namespace {
// Shared by all probes, so the order between objects is recorded as well as the order within one.
std::vector<std::string> g_calls;

// Records every hook as "<object>:<hook>".
class Probe : public Component {
  public:
    // The label replaces the object's name in the records; left empty, the name is looked up at
    // the time of each hook.
    explicit Probe(std::string label = {}) : label_(std::move(label)) {}
    // Runs inside OnCreate, after "create" is noted. Set it while a builder is still open: in the
    // open, AddComponent has already run the hook by the time it returns.
    std::function<void(Probe&)> onCreate;

  protected:
    void OnCreate() override {
        Note("create");
        if (onCreate) onCreate(*this);
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool p) override { Note(p ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }

  private:
    void Note(const char* hook) {
        g_calls.push_back((label_.empty() ? gameObject()->name : label_) + ":" + hook);
    }
    std::string label_;
};

class LifecycleTest : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The list is a global and would otherwise carry over what the previous test left in it.
        g_calls.clear();
    }
    // Returns the records and leaves the list empty in one step; also used without its result to
    // drop set-up calls a test does not care about.
    static std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
};

using V = std::vector<std::string>;
}  // namespace

TEST_F(LifecycleTest, FirstFrameRunsAfterAllCreation) {
    rt().RegisterScene("S", [] {
        SceneObject* a = Runtime::Get().CreateObject("A");
        a->AddComponent<Probe>();
        SceneObject* b = Runtime::Get().CreateObject("B", a);
        b->AddComponent<Probe>();
        SceneObject* c = Runtime::Get().CreateObject("C");
        c->AddComponent<Probe>();
        EXPECT_TRUE(g_calls.empty()) << "hooks ran while the builder was running";
    });
    ASSERT_TRUE(rt().LoadSceneNow("S"));
    // When the builder closes, each object gets create and then enable before the next object's
    // turn, parents before children.
    EXPECT_EQ(Take(), (V{"A:create", "A:enable", "B:create", "B:enable", "C:create", "C:enable"}));
    Frames(1);
    // Start waits for the first frame, and all starts come before the first update, so an update
    // may rely on every object here having started.
    EXPECT_EQ(Take(), (V{"A:start", "B:start", "C:start", "A:update", "B:update", "C:update"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"A:update", "B:update", "C:update"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndReactivationDoesNotRecreate) {
    SceneObject* a = rt().CreateObject("A");
    a->AddComponent<Probe>();
    SceneObject* b = rt().CreateObject("B", a);
    b->AddComponent<Probe>();
    Frames(1);
    Take();
    a->SetActive(false);
    // Only A was switched off, but B loses its place in the active hierarchy, so both get disable,
    // parent first. B's own flag stays true, which is why it comes back along with A.
    EXPECT_EQ(Take(), (V{"A:disable", "B:disable"}));
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_TRUE(b->activeSelf());
    Frames(1);
    EXPECT_TRUE(Take().empty());
    a->SetActive(true);
    // Only enable runs: create and start belong to a component's first activation and first frame.
    EXPECT_EQ(Take(), (V{"A:enable", "B:enable"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnFirstActivation) {
    SceneObject* a;
    {
        // Holds the hooks back until the object has been switched off. Without the scope,
        // AddComponent would run create and enable straight away.
        BuildScope scope;
        a = rt().CreateObject("A");
        a->AddComponent<Probe>();
        a->SetActive(false);
    }
    EXPECT_TRUE(Take().empty());
    Frames(2);
    EXPECT_TRUE(Take().empty());
    a->SetActive(true);
    // The creation that was put off happens inside SetActive, not at the next frame; only start
    // and update wait for that.
    EXPECT_EQ(Take(), (V{"A:create", "A:enable"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"A:start", "A:update"}));
}

TEST_F(LifecycleTest, RuntimeComponentIsCreatedAtOnce) {
    SceneObject* a = rt().CreateObject("A");
    a->AddComponent<Probe>();
    EXPECT_EQ(Take(), (V{"A:create", "A:enable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFramesAndStartsWhenEnabled) {
    SceneObject* a = rt().CreateObject("A");
    Probe* p = a->AddComponent<Probe>();
    // Disabled before any frame, so the component has been created but not started. Its start is
    // still owed and comes in the first frame after it is enabled.
    p->SetEnabled(false);
    Take();
    Frames(2);
    EXPECT_TRUE(Take().empty());
    p->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (V{"A:enable", "A:start", "A:update"}));
}

TEST_F(LifecycleTest, DestroyDisablesThenDestroysAtEndOfFrame) {
    SceneObject* a = rt().CreateObject("A");
    a->AddComponent<Probe>();
    SceneObject* b = rt().CreateObject("B", a);
    b->AddComponent<Probe>();
    Frames(1);
    Take();
    // Handles, not pointers, because they can still be tested once the objects are gone.
    Handle<SceneObject> ha(a), hb(b);
    Destroy(a);
    EXPECT_TRUE(ha) << "destroy takes effect at the end of the frame";
    Frames(1);
    // The object gets its last update in the frame that destroys it. The whole subtree is then
    // disabled before the first destroy hook runs, so a destroy hook sees no sibling or child
    // still enabled.
    EXPECT_EQ(Take(),
              (V{"A:update", "B:update", "A:disable", "B:disable", "A:destroy", "B:destroy"}));
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    SceneObject* a = rt().CreateObject("A");
    Handle<SceneObject> h(a);
    Destroy(a, 0.5f);
    // 0.45 s is short of the half second and 0.55 s in total is past it, leaving a few frames of
    // slack on both sides for rounding.
    RunSeconds(0.45f);
    EXPECT_TRUE(h);
    RunSeconds(0.1f);
    EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, SceneLoadDestroysEverythingButSurvivors) {
    rt().RegisterScene("One", [] {
        Runtime::Get().CreateObject("Keep")->AddComponent<Probe>();
        Runtime::Get().CreateObject("Gone")->AddComponent<Probe>();
    });
    rt().RegisterScene("Two", [] { Runtime::Get().CreateObject("New")->AddComponent<Probe>(); });
    rt().LoadSceneNow("One");
    // Marked after the scene is loaded, and before the next load is asked for.
    rt().DontDestroyOnLoad(rt().Find("Keep"));
    Frames(1);
    Take();
    rt().LoadScene("Two");
    EXPECT_EQ(rt().activeScene(), "One") << "the load waits for the end of the frame";
    Frames(1);
    V calls = Take();
    // The old scene is cleared before the new one is built. Keep has no disable or destroy, and
    // New has no start yet because it was made at the end of the frame.
    V expected{"Keep:update",  "Gone:update", "Gone:disable",
               "Gone:destroy", "New:create",  "New:enable"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(rt().activeScene(), "Two");
    EXPECT_NE(rt().Find("Keep"), nullptr);
    EXPECT_EQ(rt().Find("Gone"), nullptr);
}

TEST_F(LifecycleTest, UnknownSceneLogsAndChangesNothing) {
    rt().RegisterScene("One", [] { Runtime::Get().CreateObject("X"); });
    rt().LoadSceneNow("One");
    LogCapture log;
    rt().LoadScene("Nope");
    Frames(1);
    EXPECT_EQ(rt().activeScene(), "One");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nope"));
    EXPECT_NE(rt().Find("X"), nullptr);
}

TEST_F(LifecycleTest, TemplateSpawnRunsHooksAfterTheWholeCopyIsBuilt) {
    Template t{"Crate", [](SceneObject* parent) {
                   SceneObject* root = Runtime::Get().CreateObject("Crate", parent);
                   root->AddComponent<Probe>();
                   Runtime::Get().CreateObject("Lid", root)->AddComponent<Probe>();
                   // Holds for the second spawn as well, but only because Take below has emptied
                   // the list in between.
                   EXPECT_TRUE(g_calls.empty());
                   return root;
               }};
    SceneObject* holder = rt().CreateObject("Holder");
    SceneObject* copy = rt().Spawn(t, holder, Vec3(1, 2, 3));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parentObject(), holder);
    EXPECT_EQ(copy->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(Take(), (V{"Crate:create", "Crate:enable", "Lid:create", "Lid:enable"}));
    SceneObject* second = rt().Spawn(t, holder, Vec3(0));
    EXPECT_NE(second, copy);
    EXPECT_EQ(holder->transform().childCount(), 2);
}

TEST_F(LifecycleTest, AppNotificationsReachActiveComponentsOnly) {
    rt().CreateObject("A")->AddComponent<Probe>();
    SceneObject* b = rt().CreateObject("B");
    b->AddComponent<Probe>();
    b->SetActive(false);
    // Drops the creation records and B's disable, so what remains comes from the notifications
    // alone.
    Take();
    rt().AppPause(true);
    rt().AppPause(false);
    rt().AppQuit();
    EXPECT_EQ(Take(), (V{"A:pause", "A:resume", "A:quit"}));
}

TEST_F(LifecycleTest, ComponentLookupsFollowHierarchyOrder) {
    SceneObject* root = rt().CreateObject("Root");
    SceneObject* a = rt().CreateObject("A", root);
    SceneObject* a1 = rt().CreateObject("A1", a);
    SceneObject* b = rt().CreateObject("B", root);
    Probe* pa1 = a1->AddComponent<Probe>("a1");
    Probe* pb = b->AddComponent<Probe>("b");
    // The search goes depth first: A1, two levels down under A, is found before B, which is a
    // direct child of Root.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), pa1);
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), pb);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), pa1);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{pa1, pb}));
    // The search upwards begins with the object itself, and finds the component although A1 is
    // inactive through its parent.
    EXPECT_EQ(a1->GetComponentInParent<Probe>(), pa1);
    // A lies between Root and A1, yet the path leaves it out: a name in the path need not be a
    // direct child of the one before.
    EXPECT_EQ(rt().Find("Root/A1", true), a1);
    EXPECT_EQ(rt().Find("Root/A1"), nullptr) << "inactive objects are skipped unless asked";
    EXPECT_EQ(rt().Find("B"), b);
}

TEST_F(LifecycleTest, SpawnDuringCreationKeepsTheRestOfTheBuildInHierarchyOrder) {
    Template copy{"Copy", [](SceneObject* parent) {
                      SceneObject* o = Runtime::Get().CreateObject("Copy", parent);
                      o->AddComponent<Probe>();
                      return o;
                  }};
    rt().RegisterScene("S", [copy] {
        SceneObject* pool = Runtime::Get().CreateObject("Pool");
        // The pool's creation hook spawns while the scene's held-back hooks are still being
        // played, so the spawn is nested inside that run.
        pool->AddComponent<Probe>()->onCreate = [copy](Probe& p) {
            g_calls.push_back("Pool:spawning");
            Runtime::Get().Spawn(copy, p.gameObject());
            g_calls.push_back("Pool:spawned");
        };
        Runtime::Get().CreateObject("After")->AddComponent<Probe>();
    });
    rt().LoadSceneNow("S");
    // The copy is created and enabled before Spawn returns, so the pool can use it at once. The
    // rest of the queue waits: Pool gets its enable next, and After only follows that.
    EXPECT_EQ(Take(), (V{"Pool:create", "Pool:spawning", "Copy:create", "Copy:enable",
                         "Pool:spawned", "Pool:enable", "After:create", "After:enable"}));
}

TEST_F(LifecycleTest, ChangesToOlderObjectsInsideABuilderRunWhenItCloses) {
    SceneObject* old = rt().CreateObject("Old");
    old->SetActive(false);
    {
        BuildScope scope;
        // Old exists already and could run its hooks now, but the open scope holds back its
        // changes too.
        old->AddComponent<Probe>();
        old->SetActive(true);
        rt().CreateObject("New")->AddComponent<Probe>();
        EXPECT_TRUE(g_calls.empty());
    }
    // In the order the scope made or changed them.
    EXPECT_EQ(Take(), (V{"Old:create", "Old:enable", "New:create", "New:enable"}));
}

// Physics catches up with long frames step by step: a frame at the longest step any build plays
// (0.1 s) runs five physics steps, well inside the catch-up bound of eight, so no game time is
// ever dropped and physics keeps pace with the frame clock at any frame rate and jitter.
TEST_F(LifecycleTest, LongFramesCatchUpEveryPhysicsStep) {
    struct Steps : Component {
        int fixed = 0;
        void OnFixedUpdate() override { ++fixed; }
    };
    auto* s = rt().CreateObject("S")->AddComponent<Steps>();
    Frames(1);
    // Counting starts after a first frame, so start-up does not count. Time left over from that
    // frame can still shift the total by one step.
    s->fixed = 0;
    float played = 0;
    // Mixes the longest frame with very short and uneven ones. Six frames add up to about 0.354 s,
    // so sixty play about 3.54 s, which is about 177 steps of 0.02 s.
    const float pattern[] = {0.1f, 1.0f / 144, 0.1f, 1.0f / 30, 0.0137f, 0.1f};
    for (int i = 0; i < 60; ++i) {
        const float dt = pattern[i % 6];
        rt().Frame(dt);
        played += dt;
    }
    // Time short of a full step is carried over to later frames, so the count may be off by one
    // but must not drift further however many frames are played.
    EXPECT_NEAR(s->fixed, played / platform::Time::kFixedDeltaTime, 1.0f);
}
