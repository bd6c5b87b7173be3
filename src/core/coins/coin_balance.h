// The coin balance shared by every scene, saved with the progress and restored at start-up, and
// the coin display of a UI that shows it. Amounts are 32-bit signed coins; the balance saturates
// at the 32-bit limits instead of wrapping, and a price is never negative (a negative one is not
// payable, so it can never pay the player). Every change of the balance is progress to save.
//
// As a display (one per scene UI) it shows the balance, takes payments for the farm's purchases
// and credits rewards: the farm's collected rewards at once, a level's reward when its
// collect-coins display has played.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

class CollectCoins;
class GameplayObjective;

class CoinManager : public platform::Component {
  public:
    static int numCoins;  // starts at 300
    // The count's bounce as each flying coin lands.
    static constexpr float kLandBounce = 0.3f;
    static constexpr float kLandBounceSeconds = 0.25f;

    static void SetCoins(int newCoins);
    // a + b held to the 32-bit range.
    static int SaturatingAdd(int a, int b);
    // True when `amount` is not negative and the balance minus it is not negative.
    static bool CanSubstractCoins(int amount);
    // Neither refreshes a display.
    static void AddCoins(int newCoins);
    // Takes `amount` only when the balance allows it; otherwise nothing changes.
    static void SubtractCoins(int amount);

    // Tunables.
    platform::Handle<platform::Image> cashImage;  // the coin icon, hidden while collecting
    platform::Handle<CollectCoins> collectCoins;  // the collect-coins display, hidden at creation

    // Found at creation: the first text below the display.
    platform::Handle<platform::Text> text;
    // The amount the running collect-coins display is collecting.
    int cashToCollect = 0;

    // The display text = the balance.
    void UpdateText();
    // While a reward is collected: `landed` of `of` flying coins have reached the display, so it
    // counts that share of the reward in (the balance itself is credited when the collection
    // ends) and bounces.
    void ShowLanded(int landed, int of);
    // Shows `value` as the count (not the balance) with the landing bounce: for coins counted
    // in as they land.
    void ShowCount(int value);
    // A level's reward has been chosen and its collection begun (it stays so after the coins are
    // credited). The first reward chosen stands: later ones are ignored.
    bool RewardChosen() const { return rewardChosen_; }
    // Coins of a chosen reward not yet credited: cashToCollect while its collection plays, else 0.
    int UncreditedReward() const { return collecting_ ? cashToCollect : 0; }

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    void HandlePurchase(int price);
    void HomeCollectCoins(int amount, GameplayObjective* objective);
    void StartCollectCoinsAnim(int amount, GameplayObjective* objective);
    void EndCollectCoinsAnim();
    bool rewardChosen_ = false;
    bool collecting_ = false;
};
