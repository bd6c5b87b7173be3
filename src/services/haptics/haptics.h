// Haptic feedback in level scenes and the stand-alone haptics toggle. Patterns play through the
// platform's haptics service, so nothing plays while the player has haptics switched off.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/services/haptics.h"
#include "platform/ui/picture.h"

namespace platform {
class Image;
}

// Plays a pattern for every hit and every failed move of the level. The hit pattern follows the
// level's place in its objective (relative level 1 to 6) and is kept for the rest of the scene.
class Haptics : public platform::Component {
  public:
    platform::HapticType onFailHaptic = platform::HapticType::Warning;
    platform::HapticType onHitlHaptic = platform::HapticType::Success;

    void PlayFailHaptics();
    void PlayHitHaptics();

    // Plays `type` as the game plays every pattern (::PlayHaptic, shared/play_haptic.h).
    static void PlayHaptic(platform::HapticType type);

  protected:
    void OnCreate() override;
};

// A button that flips haptics on and off and shows which.
class HapticButton : public platform::Component {
  public:
    platform::Picture hapticsOnSprite, hapticsOffSprite;
    platform::Handle<platform::Image> image;  // the button's own, found at creation
    bool hapticsActive = true;

    void EnableDisableVibrations();

  protected:
    void OnCreate() override;
};
