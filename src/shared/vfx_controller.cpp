/*
 * Collects the particle systems once at creation and relays play and stop to those that still
 * resolve; the flag records the request even with none left.
 */
#include "shared/vfx_controller.h"

void VFX_Controller::OnCreate() {
    for (platform::ParticleSystem* ps : GetComponentsInChildren<platform::ParticleSystem>(true))
        vfxs.emplace_back(ps);
}

void VFX_Controller::PlayVFXs() {
    isPlaying_ = true;
    for (const auto& h : vfxs)
        if (platform::ParticleSystem* ps = h.get()) ps->Play(false);
}

void VFX_Controller::StopVFXs() {
    isPlaying_ = false;
    for (const auto& h : vfxs)
        if (platform::ParticleSystem* ps = h.get()) ps->Stop(false);
}
