/*
 * Runs the reward display from the moment it is enabled: it writes the amount, shows the coin
 * flight and sets a timer that ends the collection. Two paths then run side by side. Each landing
 * passes a running count to CoinManager, which only moves the shown number, while the timer raises
 * the end event through CollectCoins, on which the coins are credited. The credit therefore
 * depends on the timer and not on how many coins have landed.
 */
#include "core/coins/collect_coins_animation.h"

#include <algorithm>
#include <string>

#include "core/coins/coin_balance.h"
#include "core/coins/collect_coins.h"
#include "core/coins/pick_up_path.h"
#include "core/level/ui_manager.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "shared/player_choices.h"
#include "shared/texts/texts.h"

using platform::SceneObject;
using platform::Text;
using platform::Vec3;

void CollectCoinsAnimation::OnCreate() {
    if (PickUpPath* path = flight.get())
        SubscribeUntilDestroy(path->OnCoinLanded, &CollectCoinsAnimation::Landed);
}

void CollectCoinsAnimation::OnEnable() {
    landed_ = 0;
    if (Text* label = amountText.get()) {
        UIManager* ui = UIManager::Instance.get();
        CoinManager* coins = ui ? ui->coinManager() : nullptr;
        label->text = coins ? "+" + texts::Number(coins->cashToCollect) : "";
        if (!PlayerChoices::ReducedMotion())
            platform::tween::PunchScale(label->transform().parentObject(), Vec3(0.3f), 0.4f, 4,
                                        0.5f);
    }
    // Drawn above the end panels (this display is), the counter just under it.
    if (SceneObject* shown = counter.get()) {
        platform::Transform& mine = transform();
        shown->transform().SetSiblingIndex(mine.GetSiblingIndex());
    }
    platform::Transform& t = transform();
    if (t.childCount() > 0) t.GetChildObject(t.childCount() - 1)->SetActive(true);
    Invoke(
        [this] {
            // CollectCoins is looked up on this same object when the time is up; without it no end
            // is raised.
            if (auto* collect = GetComponent<CollectCoins>()) collect->DOthings();
        },
        seconds);
}

void CollectCoinsAnimation::Landed() {
    UIManager* ui = UIManager::Instance.get();
    CoinManager* coins = ui ? ui->coinManager() : nullptr;
    PickUpPath* path = flight.get();
    if (!coins || !path) return;
    // PickUpPath flies one coin even when numberOfCoins is 0, so the total is at least 1: that
    // coin then counts as 1 of 1 and shows the full reward.
    coins->ShowLanded(++landed_, std::max(1, path->numberOfCoins));
}
