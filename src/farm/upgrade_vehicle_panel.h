// The panel that sells a vehicle's next upgrade: the price with a bobbing picture, and the buy
// button. The upgrade from level n costs upgradePrice * (n + 1) coins. Buying it at the farm
// tutorial's step 6 also finishes the tutorial.
#pragma once
#include <optional>
#include <string>

#include "core/coins/coin_events.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/tween/tween.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class HomeVehicle;

class UpgradeVehiclePanel : public platform::Component {
  public:
    // A vehicle was upgraded (its name) / paid for (the price in coins).
    static inline platform::Event<std::string> OnVehicleUpgraded;
    static inline platform::Event<int>& OnVehicleUpgradePurchased =
        CoinEvents::OnVehicleUpgradePurchased;
    // The farm tutorial's upgrade step was done.
    static inline platform::Event<> OnTutorialProgress;

    // Tunables.
    int upgradePrice = 50;  // coins per level step
    platform::Handle<platform::Button> purchaseButton;
    platform::Handle<platform::Text> text;           // the next upgrade's price
    platform::Handle<platform::Image> upgradeImage;  // the bobbing picture

    // Found each time the panel is enabled: the first vehicle at or above it.
    platform::Handle<HomeVehicle> vehicleRef;

    void SetPriceText();
    int GetUpgradePrice() const;
    // Starts the bobbing of upgradeImage (5 units up from its resting local y and back, 0.25 s
    // each way).
    void DoAnim();
    // The buy button's press: upgrades only when the farm tutorial is finished or at its step 6,
    // and the balance covers the price. The button stays pressable whatever the balance.
    void BuyVehicleUpgrade();

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    // Reduced motion switched on stops the bobbing at once; switched off, it starts again.
    void OnChoice(const std::string& name, bool on);
    platform::tween::Tween bob_;
    std::optional<float> bobRest_;  // the picture's local y before its first bob
};
