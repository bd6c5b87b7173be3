// CoinManager as the coin display of a UI.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/coins/coin_balance.h"
#include "core/coins/coin_events.h"
#include "core/coins/collect_coins.h"
#include "core/level/next_level_button.h"
#include "core/save/game_progress.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "shared/player_choices.h"
#include "shared/texts/local_text.h"

// Hides the collect display until a reward is collected, then ties three purchase events to one
// handler. The reward events come as a pair: the start shows the display, the end credits the
// coins.
void CoinManager::OnCreate() {
    text = GetComponentInChildren<platform::Text>();
    if (CollectCoins* display = collectCoins.get()) display->gameObject()->SetActive(false);
    // Heard until first disabled.
    SubscribeUntilDisable(CoinEvents::OnLevelPurchased, &CoinManager::HandlePurchase);
    SubscribeUntilDisable(CoinEvents::OnBuildingUnlockedPaid, &CoinManager::HandlePurchase);
    SubscribeUntilDisable(CoinEvents::OnVehicleUpgradePurchased, &CoinManager::HandlePurchase);
    SubscribeUntilDisable(CoinEvents::OnCollectCoins, &CoinManager::HomeCollectCoins);
    SubscribeUntilDisable(NextLevelButton::OnCollectCoinStart, &CoinManager::StartCollectCoinsAnim);
    SubscribeUntilDisable(CollectCoins::OnCollectCoinsAnimEnd, &CoinManager::EndCollectCoinsAnim);
}

void CoinManager::OnStart() {
    UpdateText();
}

void CoinManager::UpdateText() {
    texts::ShowNumber(text.get(), numCoins);  // with the language's thousands separator
}

void CoinManager::ShowLanded(int landed, int of) {
    // Only a running collection moves the label, and `of` must be positive because it divides
    // below.
    if (!collecting_ || of <= 0) return;
    // Multiplied in 64 bits since reward times coins can exceed an int. With a reward of 250, 3
    // coins landed of 10 give 250 * 3 / 10 = 75. Only the label shows it: numCoins stays as it was
    // until EndCollectCoinsAnim.
    const int64_t share = static_cast<int64_t>(cashToCollect) * std::clamp(landed, 0, of) / of;
    ShowCount(SaturatingAdd(numCoins, static_cast<int>(share)));
}

void CoinManager::ShowCount(int value) {
    if (platform::Text* label = text.get()) {
        texts::ShowNumber(label, value);
        if (!PlayerChoices::ReducedMotion()) {
            // Coins can land faster than a punch lasts, so the running one is ended before the
            // next begins.
            platform::tween::KillTweens(label->gameObject(), true);
            platform::tween::PunchScale(label->gameObject(), platform::Vec3(kLandBounce),
                                        kLandBounceSeconds, 4, 0.5f);
        }
    }
}

void CoinManager::HandlePurchase(int price) {
    // A refused price leaves both the balance and the label untouched.
    if (!CanSubstractCoins(price)) return;
    SubtractCoins(price);
    UpdateText();
}

void CoinManager::HomeCollectCoins(int amount, GameplayObjective*) {
    AddCoins(amount);
    UpdateText();
}

void CoinManager::StartCollectCoinsAnim(int amount, GameplayObjective*) {
    // One reward per level: a second button pressed while (or after) the first reward is
    // collected must not replace it.
    if (rewardChosen_) return;
    // EndCollectCoinsAnim clears collecting_ but not rewardChosen_, so a later button is still
    // refused once the coins are in.
    rewardChosen_ = collecting_ = true;
    cashToCollect = amount;
    GameProgress::MarkChanged();  // the reward owed may have grown (a video watched)
    if (platform::Image* icon = cashImage.get()) icon->gameObject()->SetActive(false);
    // Comes after cashToCollect is set: showing the display enables CollectCoinsAnimation, which
    // reads the amount for its label.
    if (CollectCoins* display = collectCoins.get()) display->gameObject()->SetActive(true);
}

void CoinManager::EndCollectCoinsAnim() {
    if (!collecting_) return;
    // Cleared before crediting, so a repeated end event adds nothing.
    collecting_ = false;
    // Adds the whole reward at once, whatever share ShowLanded had reached.
    AddCoins(cashToCollect);
    UpdateText();
    if (platform::Image* icon = cashImage.get()) icon->gameObject()->SetActive(true);
    if (CollectCoins* display = collectCoins.get()) {
        platform::Transform& t = display->transform();
        // The last child is switched off by itself too, so that it stays hidden until
        // CollectCoinsAnimation::OnEnable shows it.
        if (t.childCount() > 0) t.GetChildObject(t.childCount() - 1)->SetActive(false);
        display->gameObject()->SetActive(false);
    }
}
