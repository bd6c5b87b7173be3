#include "farm/upgrade_vehicle_panel.h"

#include <algorithm>

#include "core/coins/coin_balance.h"
#include "core/save/game_progress.h"
#include "farm/home_tutorial.h"
#include "farm/home_vehicle.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "services/settings/settings_ui.h"
#include "shared/player_choices.h"
#include "shared/texts/local_text.h"

namespace tween = platform::tween;

void UpgradeVehiclePanel::OnCreate() {
    if (purchaseButton)
        purchaseButton->onClick.Subscribe(this, &UpgradeVehiclePanel::BuyVehicleUpgrade);
}

void UpgradeVehiclePanel::OnChoice(const std::string& name, bool) {
    if (name == PlayerChoices::kReducedMotion) DoAnim();  // bobs again, or stands at rest
}

void UpgradeVehiclePanel::OnEnable() {
    SubscribeUntilDisable(SettingsButtonSlider::OnSettingActivate, &UpgradeVehiclePanel::OnChoice);
    vehicleRef = GetComponentInParent<HomeVehicle>();
    SetPriceText();
    DoAnim();
}

int UpgradeVehiclePanel::GetUpgradePrice() const {
    // Worked in 64 bits and held to the 32-bit range: a saved level at its limits prices the
    // upgrade at the largest price, never at a wrapped (negative) one.
    const long long level = vehicleRef ? std::max(vehicleRef->GetUpgradeLevel(), 0) : 0;
    return static_cast<int>(std::clamp<long long>(upgradePrice * (level + 1), 0, 2147483647LL));
}

void UpgradeVehiclePanel::SetPriceText() {
    texts::ShowNumber(text.get(), GetUpgradePrice());
}

void UpgradeVehiclePanel::DoAnim() {
    if (!upgradeImage) return;
    // The picture bobs 5 units up from where it stands. Its resting height is taken once, before
    // the first bob moves it; a restart puts it back there first, so showing the panel again
    // neither jumps nor drifts.
    platform::SceneObject* picture = upgradeImage->gameObject();
    bob_.Kill();
    platform::Vec3 at = picture->transform().localPosition();
    if (!bobRest_) bobRest_ = at.y;
    at.y = *bobRest_;
    picture->transform().SetLocalPosition(at);
    if (PlayerChoices::ReducedMotion()) return;  // the picture stands still
    bob_ = tween::LocalMoveY(picture, *bobRest_ + 5.0f, 0.25f).SetLoops(-1, tween::LoopType::Yoyo);
}

void UpgradeVehiclePanel::BuyVehicleUpgrade() {
    if (!vehicleRef) return;
    // Price and step are read before the store changes, so the price checked is the price
    // announced.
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
