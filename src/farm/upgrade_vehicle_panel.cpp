#include "farm/upgrade_vehicle_panel.h"

#include "core/coins/coin_balance.h"
#include "core/save/game_progress.h"
#include "farm/home_vehicle.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "tutorial/home_tutorial.h"

namespace tween = platform::tween;

void UpgradeVehiclePanel::OnCreate() {
    if (purchaseButton)
        purchaseButton->onClick.Subscribe(this, &UpgradeVehiclePanel::BuyVehicleUpgrade);
}

void UpgradeVehiclePanel::OnEnable() {
    vehicleRef = GetComponentInParent<HomeVehicle>();
    SetPriceText();
    DoAnim();
}

int UpgradeVehiclePanel::GetUpgradePrice() const {
    const int level = vehicleRef ? vehicleRef->GetUpgradeLevel() : 0;
    return upgradePrice * (level + 1);
}

void UpgradeVehiclePanel::SetPriceText() {
    if (text) text->text = std::to_string(GetUpgradePrice());
}

void UpgradeVehiclePanel::DoAnim() {
    if (!upgradeImage) return;
    // The end height is absolute, so a restart bobs between the same heights; the old bob goes.
    bob_.Kill();
    bob_ = tween::LocalMoveY(upgradeImage->gameObject(), 5.0f, 0.25f)
               .SetLoops(-1, tween::LoopType::Yoyo);
}

void UpgradeVehiclePanel::BuyVehicleUpgrade() {
    if (!vehicleRef) return;
    const int price = GetUpgradePrice();
    const bool atUpgradeStep = HomeTutorial::StepInStore() == 6;
    if (!HomeTutorial::FinishedInStore() && !atUpgradeStep) return;
    if (!CoinManager::CanSubstractCoins(price)) return;
    const std::string name = vehicleRef->GetNameID();
    GameProgress::UpgradeVehicle(name);
    OnVehicleUpgraded.Raise(name);
    OnVehicleUpgradePurchased.Raise(price);
    if (atUpgradeStep) {
        GameProgress::UpdateTutorialStep();
        GameProgress::UpdateTutorialFinished(true);
        OnTutorialProgress.Raise();
    }
}
