/*
 * Answers the two unlock panels' purchase events with a vibration each. Both handlers are
 * subscribed from creation until the component is disabled and hand their configured pattern to
 * PlayHaptic; since the name is ignored, whichever building or level was bought feels the same.
 */
#include "farm/home_haptics.h"

#include "farm/unlock_building_panel.h"
#include "farm/unlock_level_panel.h"
#include "shared/play_haptic.h"

void HomeHaptics::OnCreate() {
    UnlockBuildingPanel::OnBuildingUnlocked.Subscribe(this,
                                                      &HomeHaptics::PlayBuildingUnlockedHaptic);
    UnlockLevelPanel::OnLevelUnlocked.Subscribe(this, &HomeHaptics::PlayLevelUnlockedHaptic);
}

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
