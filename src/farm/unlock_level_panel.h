// The panel that sells the next level of an objective whose level is locked, with the level's
// picture and its price. A bought level starts at once (the farm UI controller listens).
#pragma once
#include <string>

#include "core/coins/coin_events.h"
#include "core/flow/farm_events.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

class GameplayObjective;

class UnlockLevelPanel : public platform::Component {
  public:
    // A level was bought (the objective's name; the store already changed; raised first) / paid
    // for (the price in coins) / with its objective (raised last).
    static inline platform::Event<std::string>& OnLevelUnlocked = FarmEvents::OnLevelUnlocked;
    static inline platform::Event<int>& OnLevelPurchased = CoinEvents::OnLevelPurchased;
    static inline platform::Event<GameplayObjective*> OnLevelUnlockedWithGameplayObjective;

    // Tunables.
    platform::Handle<platform::Image> image;            // the picture of the level on offer
    int levelPrice = 50;                                // coins, for any level
    platform::Handle<platform::Button> purchaseButton;  // first text label shows the price
    platform::Handle<platform::Button> closeButton;     // pressed: Close

    platform::Handle<GameplayObjective> objectiveRef;  // the objective whose level is on offer

    void Show(GameplayObjective* objective);
    void Close();
    // The buy button's press: buys only when the balance covers the price and, while the farm
    // tutorial runs, only at its step 3.
    void BuyLevel();

  protected:
    void OnCreate() override;
};
