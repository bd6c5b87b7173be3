/*
 * Plays one haptic pattern when a building is bought and another when a level is bought. Both
 * handlers listen to the unlock panels' static events and go through PlayHaptic, so the two
 * patterns share the same options.
 */
#include "farm/home_haptics.h"

#include "farm/unlock_building_panel.h"
#include "farm/unlock_level_panel.h"

namespace {
void PlayHaptic(platform::HapticType type) {
    platform::HapticOptions options;
    options.vibrateWithoutPatterns = false;
    options.rumbleOnControllers = true;
    platform::HapticService::Current()->Play(type, options);
}
}  // namespace

void HomeHaptics::OnCreate() {
    UnlockBuildingPanel::OnBuildingUnlocked.Subscribe(this,
                                                      &HomeHaptics::PlayBuildingUnlockedHaptic);
    UnlockLevelPanel::OnLevelUnlocked.Subscribe(this, &HomeHaptics::PlayLevelUnlockedHaptic);
}

// The events are static and outlive this component, so each subscription made in OnCreate needs
// its matching removal here.
void HomeHaptics::OnDisable() {
    UnlockBuildingPanel::OnBuildingUnlocked.Unsubscribe(this,
                                                        &HomeHaptics::PlayBuildingUnlockedHaptic);
    UnlockLevelPanel::OnLevelUnlocked.Unsubscribe(this, &HomeHaptics::PlayLevelUnlockedHaptic);
}

void HomeHaptics::PlayBuildingUnlockedHaptic(const std::string& /*s*/) {
    PlayHaptic(BuildingUnlockedVibration);
}

void HomeHaptics::PlayLevelUnlockedHaptic(const std::string& /*s*/) {
    PlayHaptic(LevelUnlockedVibration);
}
