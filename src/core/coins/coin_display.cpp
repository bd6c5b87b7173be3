// CoinManager as the coin display of a UI.
#include <string>

#include "core/coins/coin_balance.h"
#include "core/coins/collect_coins.h"
#include "core/level/next_level_button.h"
#include "farm/objective_info_ui.h"
#include "farm/unlock_building_panel.h"
#include "farm/unlock_level_panel.h"
#include "farm/upgrade_vehicle_panel.h"
#include "platform/ui/graphic.h"

void CoinManager::OnCreate() {
    text = GetComponentInChildren<platform::Text>();
    if (CollectCoins* display = collectCoins.get()) display->gameObject()->SetActive(false);
    Listen(true);
}

void CoinManager::OnStart() {
    UpdateText();
}

void CoinManager::OnDisable() {
    Listen(false);
}

void CoinManager::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        UnlockLevelPanel::OnLevelPurchased.Subscribe(this, &CoinManager::HandlePurchase);
        UnlockBuildingPanel::OnBuildingUnlockedPaid.Subscribe(this, &CoinManager::HandlePurchase);
        UpgradeVehiclePanel::OnVehicleUpgradePurchased.Subscribe(this,
                                                                 &CoinManager::HandlePurchase);
        ObjectiveInfoUI::OnCollectCoins.Subscribe(this, &CoinManager::HomeCollectCoins);
        NextLevelButton::OnCollectCoinStart.Subscribe(this, &CoinManager::StartCollectCoinsAnim);
        CollectCoins::OnCollectCoinsAnimEnd.Subscribe(this, &CoinManager::EndCollectCoinsAnim);
    } else {
        UnlockLevelPanel::OnLevelPurchased.Unsubscribe(this, &CoinManager::HandlePurchase);
        UnlockBuildingPanel::OnBuildingUnlockedPaid.Unsubscribe(this, &CoinManager::HandlePurchase);
        UpgradeVehiclePanel::OnVehicleUpgradePurchased.Unsubscribe(this,
                                                                   &CoinManager::HandlePurchase);
        ObjectiveInfoUI::OnCollectCoins.Unsubscribe(this, &CoinManager::HomeCollectCoins);
        NextLevelButton::OnCollectCoinStart.Unsubscribe(this, &CoinManager::StartCollectCoinsAnim);
        CollectCoins::OnCollectCoinsAnimEnd.Unsubscribe(this, &CoinManager::EndCollectCoinsAnim);
    }
}

void CoinManager::UpdateText() {
    if (platform::Text* label = text.get()) label->text = std::to_string(numCoins);
}

void CoinManager::HandlePurchase(int price) {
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
    rewardChosen_ = collecting_ = true;
    cashToCollect = amount;
    if (platform::Image* icon = cashImage.get()) icon->gameObject()->SetActive(false);
    if (CollectCoins* display = collectCoins.get()) display->gameObject()->SetActive(true);
}

void CoinManager::EndCollectCoinsAnim() {
    if (!collecting_) return;
    collecting_ = false;
    AddCoins(cashToCollect);
    UpdateText();
    if (platform::Image* icon = cashImage.get()) icon->gameObject()->SetActive(true);
    if (CollectCoins* display = collectCoins.get()) {
        platform::Transform& t = display->transform();
        if (t.childCount() > 0) t.GetChildObject(t.childCount() - 1)->SetActive(false);
        display->gameObject()->SetActive(false);
    }
}
