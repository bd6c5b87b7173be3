// The effects that follow the level's state: a rotation only while the level runs, particles only
// between the play button and the level's end.
#include <gtest/gtest.h>

#include <cmath>

#include "core/feedback/rotate_in_axis.h"
#include "core/feedback/vfx_active_only_playing.h"
#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "platform/media/particle_system.h"
#include "platform/runtime.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
class LevelEffectsTest : public testing_support::RuntimeTest {
  protected:
    // Degrees between the object's local rotation and `expected`.
    static float AngleFrom(const SceneObject* o, const Quat& expected) {
        const float d = std::fabs(glm::dot(o->transform().localRotation(), expected));
        return glm::degrees(2 * std::acos(std::fmin(1.0f, d)));
    }
};
}  // namespace

TEST_F(LevelEffectsTest, RotateInAxisTurnsAboutItsOwnAxisOnlyWhileTheLevelRuns) {
    LevelManager* level = rt().CreateObject("Level")->AddComponent<LevelManager>();
    SceneObject* free = rt().CreateObject("Free");
    SceneObject* gated = rt().CreateObject("Gated");
    free->transform().SetLocalEulerAngles({90, 0, 0});  // own axes differ from the world's
    const Quat start = free->transform().localRotation();
    for (SceneObject* o : {free, gated}) {
        BuildScope scope;
        auto* r = o->AddComponent<RotateInAxis>();
        r->axis = {0, 2, 0};
        r->DoOnlyWhenLevelStarted = o == gated;
    }
    RunSeconds(1);  // before the play button
    EXPECT_LT(AngleFrom(free, start * QuatAngleAxis(10, {0, 1, 0})), 0.1f);
    EXPECT_LT(AngleFrom(gated, QuatIdentity()), 1e-4f);

    UIManager::OnLevelStarted.Raise();
    RunSeconds(1);
    EXPECT_LT(AngleFrom(gated, QuatAngleAxis(10, {0, 1, 0})), 0.1f);
    level->ForceLevelFinish();
    RunSeconds(1);
    EXPECT_LT(AngleFrom(gated, QuatAngleAxis(10, {0, 1, 0})), 0.1f);
}

TEST_F(LevelEffectsTest, ParticlesPlayOnlyWhileTheLevelRuns) {
    SceneObject* sparkles = rt().CreateObject("Sparkles");
    ParticleSystem* c = sparkles->AddComponent<ParticleSystem>();
    c->main.playOnAwake = false;
    sparkles->AddComponent<VFX_ActiveOnlyPlaying>();
    UIManager::OnLevelStarted.Raise();
    EXPECT_TRUE(c->isPlaying());
    UIManager::OnLevelFinished.Raise();
    EXPECT_FALSE(c->isPlaying());
    sparkles->SetActive(false);  // disabled: no longer listening
    UIManager::OnLevelStarted.Raise();
    EXPECT_EQ(UIManager::OnLevelStarted.Count(), 0);
}
