/*
 * Reapplies the clamped size on each update, so a direct Spawn lasts until the next one; with
 * multiplier 1 and the default cap, 2 gives 1.3.
 */
#include "shared/vfx_custom_spawn_rate.h"

void VFX_CustomSpawnRate::OnCreate() {
    vfx = GetComponentInChildren<platform::ParticleSystem>(true);
}

void VFX_CustomSpawnRate::OnUpdate() {
    Spawn(currentSize);
}

void VFX_CustomSpawnRate::Spawn(float sr) {
    platform::ParticleSystem* ps = vfx.get();
    if (!ps) return;
    float size = sizeMultiplier * sr;
    if (size < 0) size = 0;
    if (size > maxSize) size = maxSize;
    ps->main.startSize = platform::MinMaxFloat(size);
}
