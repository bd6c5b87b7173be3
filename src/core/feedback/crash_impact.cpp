/*
 * Answers a finished level with crash effects, but only when it was lost to an obstacle.
 * LevelFinished does the filtering and Play does the work, so a direct call to Play skips the
 * check. The particle burst is spawned once and reused, and each effect is independent: a missing
 * prefab or camera drops its own part and the haptic still plays.
 */
#include "core/feedback/crash_impact.h"

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "platform/camera.h"
#include "platform/media/particle_system.h"
#include "platform/tween/tweens.h"
#include "shared/play_haptic.h"
#include "shared/player_choices.h"

void CrashImpact::OnCreate() {
    SubscribeUntilDisable(UIManager::OnLevelFinished, &CrashImpact::LevelFinished);
}

void CrashImpact::LevelFinished() {
    const UIManager* ui = UIManager::Instance.get();
    const LevelManager* level = LevelManager::Instance.get();
    if (ui && level && ui->isLooselevel() && level->lossReason() == LossReason::obstacle) Play();
}

void CrashImpact::Play() {
    const LevelManager* level = LevelManager::Instance.get();
    const platform::SceneObject* player = level ? level->playerRef() : nullptr;
    const platform::Vec3 at = (player ? player->transform().position() : transform().position()) +
                              platform::Vec3(0, burstHeight, 0);
    // Spawned on the first crash and kept under this object; a later crash moves and replays the
    // same burst.
    if (!burst_ && burstPrefab) burst_ = platform::Runtime::Get().Spawn(burstPrefab, gameObject());
    if (platform::SceneObject* b = burst_.get()) {
        b->SetActive(true);
        b->transform().SetPosition(at);
        b->transform().SetLocalScale(platform::Vec3(burstScale));
        if (platform::Camera* cam = platform::Camera::main())
            b->transform().SetRotation(platform::QuatLookRotation(cam->forward()));
        if (auto* ps = b->GetComponentInChildren<platform::ParticleSystem>(true)) ps->Play();
    }
    if (!PlayerChoices::ReducedMotion())
        if (platform::Camera* cam = platform::Camera::main()) {
            // Ends tweens still running on the camera so that the punch does not overlap them.
            platform::tween::KillTweens(cam->gameObject(), true);
            // A punch, not a random shake: effects never draw from the game's random numbers.
            platform::tween::PunchPosition(cam->gameObject(),
                                           platform::Vec3(shakeStrength, 0.6f * shakeStrength, 0),
                                           shakeSeconds, 12, 0.6f);
        }
    // Outside the reduced motion check, which holds back only the shake.
    PlayHaptic(haptic);
}
