/*
 * Gathers the particle systems once at creation, then plays and stops them on the level UI's start
 * and finish events, which it hears only while enabled.
 */
#include "core/feedback/vfx_active_only_playing.h"

#include "core/level/ui_manager.h"

void VFX_ActiveOnlyPlaying::OnCreate() {
    for (platform::ParticleSystem* ps : GetComponentsInChildren<platform::ParticleSystem>(true))
        vfxs.emplace_back(ps);
}

void VFX_ActiveOnlyPlaying::OnEnable() {
    UIManager::OnLevelStarted.Subscribe(this, &VFX_ActiveOnlyPlaying::PlayVFXs);
    UIManager::OnLevelFinished.Subscribe(this, &VFX_ActiveOnlyPlaying::StopVFXs);
}

void VFX_ActiveOnlyPlaying::OnDisable() {
    UIManager::OnLevelStarted.Unsubscribe(this, &VFX_ActiveOnlyPlaying::PlayVFXs);
    UIManager::OnLevelFinished.Unsubscribe(this, &VFX_ActiveOnlyPlaying::StopVFXs);
}

void VFX_ActiveOnlyPlaying::PlayVFXs() {
    // Systems added after creation are not in the list; one destroyed since then reads as none and
    // is skipped.
    for (const auto& h : vfxs)
        if (platform::ParticleSystem* ps = h.get()) ps->Play(false);
}

void VFX_ActiveOnlyPlaying::StopVFXs() {
    for (const auto& h : vfxs)
        if (platform::ParticleSystem* ps = h.get()) ps->Stop(false);
}
