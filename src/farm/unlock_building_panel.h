// The panel that sells an unowned building: "Expand " and the building's player name ("Expand
// Vegetable fields") with its picture and its price on the buy button, or "Coming soon!" with a
// button that cannot be pressed when the building has nothing to play yet. While it is open,
// taps on the farm and the camera navigation are off.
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
class Text;
}  // namespace platform

class HomeBuilding;

class UnlockBuildingPanel : public platform::Component {
  public:
    // A building was bought (its name; the store already changed) / paid for (the price in coins).
    static inline platform::Event<std::string>& OnBuildingUnlocked = FarmEvents::OnBuildingUnlocked;
    static inline platform::Event<int>& OnBuildingUnlockedPaid = CoinEvents::OnBuildingUnlockedPaid;
    static inline platform::Event<>& OnUnlockBuildingPanelOpen =
        FarmEvents::OnUnlockBuildingPanelOpen;
    static inline platform::Event<>& OnUnlockBuildingPanelClosed =
        FarmEvents::OnUnlockBuildingPanelClosed;

    // Tunables.
    int buildingPrice = 150;                            // coins, for any building
    platform::Handle<platform::Button> purchaseButton;  // first text label shows the price
    platform::Handle<platform::Button> closeButton;     // pressed: Close
    platform::Handle<platform::Text> text;              // the title
    platform::Handle<platform::Image> image;            // the building's picture (optional)

    platform::Handle<HomeBuilding> buildingRef;  // the building on offer while open

    void Show(HomeBuilding* building);
    void Close();
    // The buy button's press. The balance was checked when the panel was shown.
    void BuyBuilding();

  protected:
    void OnCreate() override;
};
