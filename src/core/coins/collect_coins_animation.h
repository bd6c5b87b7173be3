// The level's collect-coins display's animation: when the display shows, its amount label reads
// "+" the coins being collected (with a punch, but for reduced motion), the level's coin counter is
// drawn just under it, its last child (the coin flight) shows, and after `seconds` the collection
// ends (CollectCoins::DOthings). Each coin that lands moves the counter on
// (CoinManager::ShowLanded).
#pragma once
#include "platform/component.h"
#include "platform/handle.h"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

class PickUpPath;

class CollectCoinsAnimation : public platform::Component {
  public:
    float seconds = 1.6f;

    platform::Handle<platform::Text> amountText;  // "+" the coins being collected
    platform::Handle<PickUpPath> flight;
    // The level's coin display: it comes above the end panels while the coins fly to it.
    platform::Handle<platform::SceneObject> counter;

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    void Landed();
    int landed_ = 0;
};
