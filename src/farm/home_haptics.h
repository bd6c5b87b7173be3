// The farm's haptics: a pattern when a building is bought and one when a level is bought,
// played through the haptics service (and so behind the player's haptics switch).
#pragma once
#include <string>

#include "platform/component.h"
#include "platform/services/haptics.h"

class HomeHaptics : public platform::Component {
  public:
    platform::HapticType BuildingUnlockedVibration = platform::HapticType::Success;
    platform::HapticType LevelUnlockedVibration = platform::HapticType::LightImpact;

    // Handlers of the unlock panels' events; the name is ignored.
    void PlayBuildingUnlockedHaptic(const std::string& s);
    void PlayLevelUnlockedHaptic(const std::string& s);

  protected:
    void OnCreate() override;
    void OnDisable() override;
};
