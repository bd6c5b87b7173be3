// The farm's coin moments, owned here below the farm so the coin display (and the audio directors)
// hear them without depending on the farm's panels, which raise them under the names the farm
// gives them: a building, a level or a vehicle upgrade paid for (the price in coins), and a run's
// reward collected (the coins; the objective). Each panel's event is a reference to one of these.
#pragma once
#include "platform/event.h"

class GameplayObjective;

struct CoinEvents {
    static inline platform::Event<int> OnBuildingUnlockedPaid;              // UnlockBuildingPanel
    static inline platform::Event<int> OnLevelPurchased;                    // UnlockLevelPanel
    static inline platform::Event<int> OnVehicleUpgradePurchased;           // UpgradeVehiclePanel
    static inline platform::Event<int, GameplayObjective*> OnCollectCoins;  // ObjectiveInfoUI
};
