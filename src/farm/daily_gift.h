// The farm's daily gift. While the daily countdown runs the gift is hidden; when it reaches zero
// the gift pops in, and a tap on it pays `rewardCoins` (credited and saved at once) with a flight
// of coins to the coin display, which counts them in as they land, starts the countdown again
// from its full length and shrinks the gift away. Nothing of its own is saved: the
// countdown's saved zero is what says, after a restart, that a gift waits. One per farm scene, on
// the gift button's scene object.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"

class CoinManager;
class DailyCountDown;
class PickUpPath;

class DailyGift : public platform::Component {
  public:
    // Tunables.
    int rewardCoins = 50;
    platform::Handle<DailyCountDown> countdown;  // the farm's countdown (its text and length)
    platform::Handle<CoinManager> coins;         // the farm's coin display, refreshed on payment
    // The coin flight from the gift to the coin display: shown for `flightSeconds` per payment.
    platform::Handle<PickUpPath> coinFlight;
    float flightSeconds = 2.0f;
    static constexpr float kShowSeconds = 0.35f;  // the gift's pop in and shrink away

    // True while a gift waits (the countdown at zero).
    static bool GiftWaiting();
    // The gift button's press: pays and restarts the countdown; nothing when no gift waits.
    void Collect();

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    void SetShown(bool shown, bool animate);
    void CoinLanded();
    bool shown_ = true;
    int countFrom_ = 0;  // the count shown before the paying flight's first coin
    int landed_ = 0;     // that flight's coins landed so far
    bool counting_ = false;
};
