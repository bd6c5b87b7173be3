// The impact of a crash: when a level is lost by running into an obstacle, a burst of particles
// at the player, a short shake of the camera and a heavy haptic, while the level UI brings the
// loss panel in (sooner than for other losses). The shake is left out with reduced motion.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/runtime.h"
#include "platform/services/haptics.h"

class CrashImpact : public platform::Component {
  public:
    // Tunables.
    platform::Template burstPrefab;  // carries a particle system
    float burstScale = 1;
    float burstHeight = 0.8f;     // world units above the player's origin
    float shakeSeconds = 0.45f;   // the camera's shake
    float shakeStrength = 0.35f;  // world units
    platform::HapticType haptic = platform::HapticType::HeavyImpact;

    // The burst of the last crash, or none.
    platform::SceneObject* burst() const { return burst_.get(); }

    // Plays the impact at the player (or where this component is, without a player).
    void Play();

  protected:
    void OnCreate() override;

  private:
    void LevelFinished();
    platform::Handle<platform::SceneObject> burst_;
};
