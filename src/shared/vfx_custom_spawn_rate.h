// Drives the start size of a particle system from a value its owner writes every frame (the swirl
// machine's turning speed): start size = sizeMultiplier x currentSize, kept within [0, maxSize].
#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/media/particle_system.h"

class VFX_CustomSpawnRate : public platform::Component {
  public:
    float currentSize = 0;     // the driven value, written by the owner
    float maxSize = 1.3f;      // cap of the start size, world units
    float sizeMultiplier = 0;  // start size per unit of the driven value

    // The first particle system on the object or below, found at creation.
    platform::Handle<platform::ParticleSystem> vfx;

    // Applies the start size for the driven value `sr`.
    void Spawn(float sr);

  protected:
    void OnCreate() override;
    void OnUpdate() override;
};
