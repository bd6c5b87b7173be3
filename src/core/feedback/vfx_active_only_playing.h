// Plays every particle system on its object and below only while a level runs: it starts them
// when the play button starts the level and stops them when the level ends. It hears the level
// UI's events, so it stands with the level flow rather than with the shared effects below it.
#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/media/particle_system.h"

class VFX_ActiveOnlyPlaying : public platform::Component {
  public:
    // The systems it drives, found at creation.
    std::vector<platform::Handle<platform::ParticleSystem>> vfxs;

    void PlayVFXs();
    void StopVFXs();

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
