// Fill the Milk: the milk stream that runs from the pipe into the bottle, a particle system among
// the pipe's children.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/media/particle_system.h"

class FTM_PipeVFXController : public platform::Component {
  public:
    // The milk stream, found at creation on the pipe or below it.
    platform::Handle<platform::ParticleSystem> vfx;

    // Starts the stream.
    void PlayFillVFX();
    // Stops emitting; drops already falling finish their flight.
    void StopFillVFX();
    // Live drops (0 without a stream).
    int GetParticleCount() const;

  protected:
    void OnCreate() override;
};
