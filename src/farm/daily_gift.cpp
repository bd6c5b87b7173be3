/*
 * Shows or hides the gift by polling the shared countdown, and pays it out on a press. The
 * countdown's static timer decides whether a gift waits; shown_ merely remembers what was last
 * applied. Collect pays first and then resets the countdown, so that a second press finds no gift
 * waiting.
 */
#include "farm/daily_gift.h"

#include <cmath>

#include "core/coins/coin_balance.h"
#include "core/coins/pick_up_path.h"
#include "core/daily/daily_timer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

bool DailyGift::GiftWaiting() {
    const HourMinSec& t = DailyCountDown::timer;
    // Each part is rounded down, so a gift already waits with 0.4 seconds left but not with 1.0.
    return std::floor(t.hour) <= 0 && std::floor(t.mins) <= 0 && std::floor(t.secs) <= 0;
}

void DailyGift::OnStart() {
    // A countdown saved at its very start (a full day left) is not below its length; it still
    // has to run.
    if (DailyCountDown* clock = countdown.get(); clock && !GiftWaiting()) clock->StartCountDown();
    shown_ = !GiftWaiting();  // forces the first SetShown to act
    SetShown(GiftWaiting());
}

void DailyGift::OnUpdate() {
    const bool waiting = GiftWaiting();
    if (waiting != shown_) SetShown(waiting);
}

// Hiding makes the graphics transparent and untouchable and leaves the gift's own object active.
void DailyGift::SetShown(bool shown) {
    shown_ = shown;
    for (platform::Graphic* g : GetComponentsInChildren<platform::Graphic>(true)) {
        g->SetAlpha(shown ? 1.0f : 0.0f);
        g->raycastTarget = shown;
    }
    if (auto* button = GetComponent<platform::Button>()) button->interactable = shown;
}

void DailyGift::Collect() {
    if (!GiftWaiting()) return;
    CoinManager::AddCoins(rewardCoins);
    if (CoinManager* display = coins.get()) display->UpdateText();
    if (PickUpPath* flight = coinFlight.get()) {
        platform::SceneObject* o = flight->gameObject();
        o->SetActive(false);
        o->SetActive(true);
        // The coin object may be gone by the time the delay ends, so the callback keeps a handle
        // and looks it up again.
        platform::Handle<platform::SceneObject> keep(o);
        Invoke(
            [keep] {
                if (platform::SceneObject* f = keep.get()) f->SetActive(false);
            },
            flightSeconds);
    }
    if (DailyCountDown* clock = countdown.get())
        clock->Restart();
    else
        DailyCountDown::SetTimer(HourMinSec(24, 0, 0));
    SetShown(false);
}
