/*
 * Shows the gift while the countdown stands at zero and pays it out when collected. OnUpdate polls
 * the shared timer and calls SetShown on a change. Collect credits the coins, starts the coin
 * flight, restarts the countdown and hides the gift; landing coins come back through CoinLanded.
 * While counting_ is set the display shows a running count, which the delayed call in Collect
 * ends.
 */
#include "farm/daily_gift.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/coins/coin_balance.h"
#include "core/coins/pick_up_path.h"
#include "core/daily/daily_timer.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_tweens.h"
#include "shared/player_choices.h"

bool DailyGift::GiftWaiting() {
    const HourMinSec& t = DailyCountDown::timer;
    // Only whole parts count, as in GameData: with 0.9 seconds left the gift already waits, and a
    // save made then says the same.
    return std::floor(t.hour) <= 0 && std::floor(t.mins) <= 0 && std::floor(t.secs) <= 0;
}

void DailyGift::OnStart() {
    // A countdown saved at its very start (a full day left) is not below its length; it still
    // has to run.
    if (DailyCountDown* clock = countdown.get(); clock && !GiftWaiting()) clock->StartCountDown();
    if (PickUpPath* flight = coinFlight.get())
        SubscribeUntilDisable(flight->OnCoinLanded, &DailyGift::CoinLanded);
    shown_ = !GiftWaiting();  // forces the first SetShown to act
    SetShown(GiftWaiting(), false);
}

void DailyGift::OnUpdate() {
    const bool waiting = GiftWaiting();
    if (waiting != shown_) SetShown(waiting, true);
}

void DailyGift::SetShown(bool shown, bool animate) {
    shown_ = shown;
    platform::tween::KillTweens(gameObject(), true);
    for (platform::Graphic* g : GetComponentsInChildren<platform::Graphic>(true)) {
        platform::tween::KillTweens(g, true);
        // A hidden gift is not deactivated, so OnUpdate can go on polling; it is made transparent
        // and stops taking taps instead.
        g->raycastTarget = shown;
        if (animate)
            platform::ui::FadeTo(g, shown ? 1.0f : 0.0f, kShowSeconds);
        else
            g->SetAlpha(shown ? 1.0f : 0.0f);
    }
    if (auto* button = GetComponent<platform::Button>()) button->interactable = shown;
    // Pops in from nothing, shrinks away to nothing (its size is back at 1 once gone).
    if (animate && !PlayerChoices::ReducedMotion()) {
        // Reduced motion skips this scaling and leaves just the fade above.
        if (shown) {
            transform().SetLocalScale(platform::Vec3(0.2f));
            platform::tween::Scale(gameObject(), platform::Vec3(1), kShowSeconds);
        } else {
            platform::tween::Scale(gameObject(), platform::Vec3(0.2f), kShowSeconds)
                .OnComplete([this] { transform().SetLocalScale(platform::Vec3(1)); })
                .SetLink(this);
        }
    }
}

void DailyGift::CoinLanded() {
    if (!counting_) return;
    const PickUpPath* flight = coinFlight.get();
    // At least 1, so the division below is never by zero.
    const int of = flight ? std::max(1, flight->numberOfCoins) : 1;
    ++landed_;
    // Multiplying before dividing makes the last coin complete the exact reward: 50 over 8 coins
    // shows 6, 12, 18, 25 and finally 50 more. Landings beyond the expected number stay at the
    // full reward.
    const int64_t share = static_cast<int64_t>(rewardCoins) * std::min(landed_, of) / of;
    if (CoinManager* display = coins.get())
        display->ShowCount(CoinManager::SaturatingAdd(countFrom_, static_cast<int>(share)));
}

void DailyGift::Collect() {
    // The countdown restart below is what makes a second press stop here.
    if (!GiftWaiting()) return;
    // Read before the payment: with 120 coins and a reward of 50 the display climbs from 120 to
    // 170, though the balance is 170 at once.
    const int before = CoinManager::numCoins;
    CoinManager::AddCoins(rewardCoins);  // the balance (and the save) at once
    CoinManager* display = coins.get();
    PickUpPath* flight = coinFlight.get();
    if (flight) {
        // The count shows the coins in as they land and the balance once the flight is over.
        countFrom_ = before;
        landed_ = 0;
        counting_ = true;
        platform::SceneObject* o = flight->gameObject();
        // Switching off first makes the activation take effect even if the object was already
        // active. The counting state is set beforehand, so a coin landing from here on is counted.
        o->SetActive(false);
        o->SetActive(true);
        // The flight object may be gone when the delay ends, so a handle is kept and checked again
        // then.
        platform::Handle<platform::SceneObject> keep(o);
        Invoke(
            [this, keep] {
                counting_ = false;
                if (CoinManager* shown = coins.get()) shown->UpdateText();
                if (platform::SceneObject* f = keep.get()) f->SetActive(false);
            },
            flightSeconds);
    } else if (display) {
        display->UpdateText();
    }
    // Without a countdown object the shared timer is set directly, or the gift would go on
    // waiting.
    if (DailyCountDown* clock = countdown.get())
        clock->Restart();
    else
        DailyCountDown::SetTimer(HourMinSec(24, 0, 0));
    SetShown(false, true);
}
