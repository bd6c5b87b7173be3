// The loss panel and its countdown.
#include "core/level/loose_level_panel.h"
#include "core/level/reset_timer.h"
#include "core/level/ui_manager.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_tweens.h"
#include "shared/rotator.h"
#include "shared/texts/local_text.h"

// Shows why the level was lost and runs a countdown that resets the level when its image has
// emptied. LooseLevelPanel reads the reason from LevelManager each time it is enabled, so the
// reason has to be set before the panel is shown; StartResetTimer hands over to the ResetTimer
// found below it.
void LooseLevelPanel::OnCreate() {
    resetTimer = GetComponentInChildren<ResetTimer>();
}

void LooseLevelPanel::OnEnable() {
    ShowReason();
}

void LooseLevelPanel::ShowReason() {
    const LevelManager* level = LevelManager::Instance.get();
    const auto why = static_cast<size_t>(level ? level->lossReason() : LossReason::none);
    // The LossReason value is the index, so the entries follow the enum's order; a value past the
    // end, such as obstacle (4) with four entries, uses entry 0.
    const Reason& reason = reasons[why < reasons.size() ? why : 0];
    if (platform::Text* text = reasonText.get()) {
        texts::ShowKey(text, reason.line);  // a key of the text table
        text->gameObject()->SetActive(!reason.line.empty());
    }
    if (platform::Image* image = reasonImage.get()) {
        image->picture = reason.picture;
        image->gameObject()->SetActive(reason.picture.id != 0);
    }
}

void LooseLevelPanel::StartResetTimer() {
    if (ResetTimer* timer = resetTimer.get()) timer->StartCountdown();
}

void ResetTimer::OnCreate() {
    if (transform().childCount() > 0)
        childImage = transform().GetChildObject(0)->GetComponent<platform::Image>();
    // The indicator's spin takes as long as the countdown.
    if (Rotator* spin = GetComponent<Rotator>()) spin->SetTime(timerTime);
    // Kept while the panel is hidden and shown again; dropped when the countdown goes.
    SubscribeUntilDestroy(UIManager::OnLevelReset, &ResetTimer::StopCountDown);
}

void ResetTimer::StartCountdown() {
    platform::Image* image = childImage.get();
    if (!image) return;
    // An earlier countdown may have left the image partly or fully empty.
    image->SetFillAmount(1);
    platform::ui::FillAmountTo(image, 0, timerTime)
        .OnComplete([] {
            if (UIManager* ui = UIManager::Instance.get()) ui->ResetLevel();
        })
        .SetLink(this);
}

void ResetTimer::StopCountDown() {
    // Killing the tween keeps its completion from calling ResetLevel after the countdown was
    // called off.
    if (platform::Image* image = childImage.get()) platform::tween::KillTweens(image, false);
}
