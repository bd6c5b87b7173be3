// The harvest machine: its upgrade level shows as its size. It has no departure.
#pragma once
#include "farm/home_vehicle.h"
#include "platform/math.h"

class HarvestMachine : public HomeVehicle {
  public:
    int maxUpgrades = 5;                     // number of upgrade levels
    platform::Vec2 minMaxSize{0.65f, 1.0f};  // x: smallest, y: largest uniform scale

    void DoGoToNextLevelAnim(const std::string& /*name*/) override {}

  protected:
    // Uniform scale minMaxSize.x + (y - x) / 5 * (upgradeLevel + 1), upgradeLevel held to 0..4.
    void RepresentData() override;
    void SetPos() override {}
    int GetMaxLevelUpgrade() override { return maxUpgrades; }
};
