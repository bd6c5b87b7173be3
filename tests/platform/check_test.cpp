// The runtime's precondition checks: a debug build stops at the faulty call naming the file and
// line; a release build logs an error and carries on with a safe value.
#include <gtest/gtest.h>

#include "platform/handle.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
class Probe : public Component {};
// Adds a component to its own object while that object is being destroyed.
class AddsWhileDestroyed : public Component {
  protected:
    void OnDestroy() override { gameObject()->AddComponent<Probe>(); }
};
class Checks : public testing_support::RuntimeTest {};
}  // namespace

#ifndef NDEBUG
TEST_F(Checks, DebugBuildsStopAtAFailedPreconditionNamingFileAndLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(rt().sceneName(rt().sceneCount()),
                 "runtime\\.cpp:[0-9]+: .*scene index out of range");
    SceneObject* o = rt().CreateObject("Gone");
    Handle<SceneObject> h(o);
    rt().DestroyImmediate(o);
    EXPECT_DEATH((void)h->name, "handle\\.h:[0-9]+: .*handle whose object is gone");
    SceneObject* dying = rt().CreateObject("Dying");
    dying->AddComponent<AddsWhileDestroyed>();
    EXPECT_DEATH(rt().DestroyImmediate(dying),
                 "runtime\\.cpp:[0-9]+: .*added to a destroyed object");
    // The child died; here the object still stands: take the faulty component off it first.
    rt().DestroyImmediate(dying->GetComponent<AddsWhileDestroyed>());
}
#else
TEST_F(Checks, ReleaseBuildsLogAndReturnASafeValue) {
    LogCapture log;
    EXPECT_EQ(rt().sceneName(-1), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scene: sceneName(-1): scene index out of range"));
    SceneObject* dying = rt().CreateObject("Dying");
    dying->AddComponent<AddsWhileDestroyed>();
    rt().DestroyImmediate(dying);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "runtime: component added to a destroyed object"));
}
#endif
