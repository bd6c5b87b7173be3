// Plays or stops every particle system on its object and below, on request (the harvest machine's
// dust).
#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/media/particle_system.h"

class VFX_Controller : public platform::Component {
  public:
    // The systems it drives, found at creation.
    std::vector<platform::Handle<platform::ParticleSystem>> vfxs;

    // Whether the systems were last told to play.
    bool isPlaying() const { return isPlaying_; }
    void PlayVFXs();
    void StopVFXs();

  protected:
    void OnCreate() override;

  private:
    bool isPlaying_ = false;
};
