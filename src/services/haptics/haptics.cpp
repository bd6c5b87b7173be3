/*
 * Turns level events into haptic patterns and holds the toggle for haptics as a whole. Haptics
 * listens for fails and hits from its creation until it is disabled; HapticButton flips the
 * service's switch and its own picture together.
 */
#include "services/haptics/haptics.h"

#include "core/level/level_manager.h"
#include "platform/ui/graphic.h"
#include "shared/play_haptic.h"

// The leading :: picks the free function; without it the method would call itself endlessly.
void Haptics::PlayHaptic(platform::HapticType type) {
    ::PlayHaptic(type);
}

void Haptics::OnCreate() {
    platform::HapticService::Current();  // the device is opened with the scene, not at a first buzz
    SubscribeUntilDisable(LevelManager::OnFail, &Haptics::PlayFailHaptics);
    SubscribeUntilDisable(LevelManager::OnHit, &Haptics::PlayHitHaptics);
}

void Haptics::PlayFailHaptics() {
    PlayHaptic(onFailHaptic);
}

void Haptics::PlayHitHaptics() {
    using platform::HapticType;
    // Relative level 1 .. 6: a strong success first, then softer taps as the run goes on.
    static constexpr HapticType kByLevel[] = {HapticType::Success,      HapticType::SoftImpact,
                                              HapticType::SoftImpact,   HapticType::MediumImpact,
                                              HapticType::MediumImpact, HapticType::LightImpact};
    const int level = LevelManager::GetRelativeCurrentLevel();
    // Relative level 4 reads index 3, a medium impact. Outside 1 to 6 the last pattern stays,
    // which keeps the index within the table.
    if (level >= 1 && level <= 6) onHitlHaptic = kByLevel[level - 1];
    PlayHaptic(onHitlHaptic);
}

void HapticButton::OnCreate() {
    image = GetComponent<platform::Image>();
}

void HapticButton::EnableDisableVibrations() {
    hapticsActive = !hapticsActive;
    platform::HapticService::SetHapticsActive(hapticsActive);
    if (platform::Image* i = image.get())
        i->picture = hapticsActive ? hapticsOnSprite : hapticsOffSprite;
}
