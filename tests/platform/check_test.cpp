// The runtime's precondition checks: a debug build stops at the faulty call naming the file and
// line; a release build logs an error and carries on with a safe value.
#include "platform/check.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include "platform/data_folder.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/small_pool.h"
#include "platform/time.h"
#include "support/check_table.h"
#include "support/runtime_fixture.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {
// Has no behaviour; it only gives the tests a component to add, disable or schedule calls on.
class Probe : public Component {};
// Adds a component to its own object while that object is being destroyed.
class AddsWhileDestroyed : public Component {
  protected:
    // The object is already marked as destroyed when this hook runs, which is the state the check
    // on adding components guards.
    void OnDestroy() override { gameObject()->AddComponent<Probe>(); }
};
class Checks : public testing_support::RuntimeTest {};
}  // namespace

#ifndef NDEBUG
TEST_F(Checks, DebugBuildsStopAtAFailedPreconditionNamingFileAndLine) {
    // In this style the child process starts the test program afresh and runs this test up to the
    // death statement, instead of carrying on from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The count is one past the last valid index, so this is the nearest bad value. The patterns
    // accept any line number, so edits to the runtime's sources do not break them.
    EXPECT_DEATH(rt().sceneName(rt().sceneCount()),
                 "runtime_scenes\\.cpp:[0-9]+: .*scene index out of range");
    SceneObject* o = rt().CreateObject("Gone");
    Handle<SceneObject> h(o);
    rt().DestroyImmediate(o);
    // The handle outlives its object here; reading through it must stop the program instead of
    // touching freed memory.
    EXPECT_DEATH((void)h->name, "handle\\.h:[0-9]+: .*handle whose object is gone");
    SceneObject* dying = rt().CreateObject("Dying");
    dying->AddComponent<AddsWhileDestroyed>();
    EXPECT_DEATH(rt().DestroyImmediate(dying),
                 "runtime\\.cpp:[0-9]+: .*added to a destroyed object");
    // The child died; here the object still stands: take the faulty component off it first.
    rt().DestroyImmediate(dying->GetComponent<AddsWhileDestroyed>());
}
#endif

// Misuse at the runtime's public entries, as a release build meets it (a CheckLoggingScope takes
// that path in every build): each call logs an error naming the entry and the bad value, returns,
// and leaves the runtime as it was.
TEST_F(Checks, MisuseAtAPublicEntryLogsNamesTheValueAndChangesNothing) {
    // One registered scene makes index 1 the first bad one and gives the "(1 scenes)" in the
    // messages. It is never loaded, so the active scene stays empty throughout.
    rt().RegisterScene("Only", [] {});
    SceneObject* keep = rt().CreateObject("Keep");
    keep->AddComponent<Probe>();
    // The misuse is stored as a function so that it runs inside the loop, after the counts are
    // taken and with the log capture in place.
    struct Case {
        const char* what;
        std::function<void()> misuse;
        const char* logged;
    };
    const Case cases[] = {
        {"scene index below 0", [] { EXPECT_EQ(Runtime::Get().sceneName(-1), ""); },
         "scene: sceneName(-1): scene index out of range (1 scenes)"},
        {"scene index past the end", [] { EXPECT_EQ(Runtime::Get().sceneName(1), ""); },
         "scene: sceneName(1): scene index out of range (1 scenes)"},
        {"unknown scene name", [] { Runtime::Get().LoadScene("Nowhere"); },
         "scene: no scene named \"Nowhere\" in the build"},
        {"unknown scene name now", [] { EXPECT_FALSE(Runtime::Get().LoadSceneNow("Nowhere")); },
         "scene: no scene named \"Nowhere\" in the build"},
        {"empty template", [] { EXPECT_EQ(Runtime::Get().Spawn(Template{}), nullptr); },
         "runtime: spawn of an empty template"},
        {"system with no row", [] { Runtime::InstallSystem(Runtime::Systems{}); },
         "runtime: InstallSystem of a system with no SystemOrder row"},
        {"call on a disabled component",
         [keep] {
             // The cases share this component, so it is enabled again afterwards. The 0 returned
             // by AddCall means that nothing was scheduled.
             Probe* p = keep->GetComponent<Probe>();
             p->SetEnabled(false);
             EXPECT_EQ(Runtime::Get().AddCall(
                           p, [] {}, 1, 0, false, "k"),
                       0u);
             p->SetEnabled(true);
         },
         "call: cannot schedule a call on a component that is not active and enabled"},
    };
    // Must cover the whole loop: without it a debug build would stop at the first misuse instead
    // of logging it.
    CheckLoggingScope logging;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int scenes = rt().sceneCount(), systems = Runtime::systemCount();
        const size_t roots = rt().roots().size();
        // A new capture for each case, so a message logged by an earlier one cannot satisfy this
        // one; both unknown scene rows expect the same text.
        LogCapture log;
        c.misuse();
        // LoadScene takes effect only at the end of a frame, so a load wrongly accepted would not
        // show in the checks below until a frame has run.
        Frames(1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        EXPECT_EQ(rt().sceneCount(), scenes);
        EXPECT_EQ(Runtime::systemCount(), systems);
        EXPECT_EQ(rt().roots().size(), roots);
        EXPECT_EQ(rt().activeScene(), "");
        EXPECT_FALSE(rt().HasCalls(keep->GetComponent<Probe>(), nullptr));
    }
}

namespace {
// Reparents `other` under its own object as that object is destroyed.
class AdoptsWhileDestroyed : public Component {
  public:
    // Must be set before the owning object is destroyed, because OnDestroy uses it without a null
    // test.
    SceneObject* other = nullptr;

  protected:
    void OnDestroy() override { other->transform().SetParent(gameObject()); }
};
}  // namespace

// The rest of the core's entries: the block pool, the hierarchy, the clock, delayed destroys and
// calls, the preference store.
TEST_F(Checks, MisuseOfTheCoreLogsAndLeavesItAsItWas) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const auto dir = testing_support::FreshTestFolder("farmstead-checks");
    // Points the preference store at an empty folder of this test's own; the reload then makes it
    // start from there, not from values loaded earlier.
    DataFolder::SetPath(dir.string());
    Prefs::Reload();
    SceneObject* parent = rt().CreateObject("Parent");
    SceneObject* child = rt().CreateObject("Child", parent);
    Probe* probe = parent->AddComponent<Probe>();
    // Each row's function checks for itself what must be unchanged, since that differs from row to
    // row: a parent link, the time scale, an object still standing, a stored key.
    testing_support::ExpectEachCheckLogs({
        {"a pool reserve of a negative count made unsigned",
         [] { PoolReserve(static_cast<std::size_t>(-1), 64); }, "pool: PoolReserve("},
        {"a parent under its own child",
         [&] {
             // Accepting this would make a loop in the hierarchy, with each object the other's
             // ancestor. Both links are checked, as a half-done change could cut the child loose.
             parent->transform().SetParent(child);
             EXPECT_EQ(parent->transform().parent(), nullptr);
             EXPECT_EQ(child->transform().parent(), &parent->transform());
         },
         "transform: SetParent of \"Parent\" under \"Child\": it is that object or one of its"},
        {"a child under an object being destroyed",
         [&] {
             SceneObject* dying = rt().CreateObject("Dying");
             SceneObject* orphan = rt().CreateObject("Orphan");
             dying->AddComponent<AdoptsWhileDestroyed>()->other = orphan;
             rt().DestroyImmediate(dying);
             // The refused object must survive the destruction of its would-be parent and stay at
             // the top level. It is destroyed at the end so that it does not linger into later
             // rows.
             EXPECT_EQ(rt().Find("Orphan"), orphan);
             EXPECT_EQ(orphan->transform().parent(), nullptr);
             rt().DestroyImmediate(orphan);
         },
         "transform: SetParent of \"Orphan\" under \"Dying\", which is destroyed"},
        {"a time scale that is not a number",
         [&] {
             Time::SetTimeScale(nan);
             EXPECT_EQ(Time::timeScale(), 1.0f);
         },
         "time: SetTimeScale(nan)"},
        {"an infinite time scale",
         [&] {
             Time::SetTimeScale(inf);
             EXPECT_EQ(Time::timeScale(), 1.0f);
         },
         "time: SetTimeScale(inf)"},
        {"a destroy after NaN seconds",
         [&] {
             rt().Destroy(child, nan);
             // Gives a destroy that was wrongly accepted the frames it needs to take effect. A
             // comparison with NaN is false, so a due time made from one could not be relied on to
             // be reached or not.
             Frames(2);
             EXPECT_EQ(rt().Find("Parent/Child"), child);
         },
         "runtime: Destroy of \"Child\" after NaN seconds"},
        {"a call after NaN seconds",
         [&] {
             EXPECT_EQ(rt().AddCall(
                           probe, [] {}, nan, 0, false, "late"),
                       0u);
             EXPECT_FALSE(rt().HasCalls(probe, nullptr));
         },
         "call: \"late\" scheduled after nan s"},
        {"a touch past the last",
         [] {
             const Touch& t = Input::GetTouch(Input::touchCount());
             EXPECT_EQ(t.fingerId, -1);
             EXPECT_EQ(t.phase, TouchPhase::Canceled);
         },
         "input: GetTouch(0) of 0 touches"},
        {"a preference key that would break the file's lines",
         [] {
             // Written as it is, the key would split into two lines, and the second, starting
             // "won=3", could be read back as a key "won". Reloading checks what the file holds,
             // not just memory.
             Prefs::SetInt("rounds\nwon=3", 1);
             Prefs::Reload();
             EXPECT_FALSE(Prefs::HasKey("rounds\nwon=3"));
             EXPECT_FALSE(Prefs::HasKey("won"));
         },
         "prefs: invalid key \"rounds\nwon=3\""},
    });
    std::filesystem::remove_all(dir);
}
