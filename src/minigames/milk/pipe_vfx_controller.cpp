/*
 * Looks up one particle system at creation; without it, starting and stopping do nothing and the
 * count is 0.
 */
#include "minigames/milk/pipe_vfx_controller.h"

void FTM_PipeVFXController::OnCreate() {
    vfx = GetComponentInChildren<platform::ParticleSystem>(true);
}

void FTM_PipeVFXController::PlayFillVFX() {
    if (vfx) vfx->Play();
}

void FTM_PipeVFXController::StopFillVFX() {
    if (vfx) vfx->Stop();
}

int FTM_PipeVFXController::GetParticleCount() const {
    return vfx ? vfx->particleCount() : 0;
}
