/*
 * Records a won level in the saved progress and plays it on the win panel. RecordWin may come well
 * before the panel shows, so it keeps the old progress for the slider to start from;
 * UpdateProgressSlider then moves the slider to the new value and rewrites the text when it
 * arrives. Apart from this, each enabling of the panel locks its plain button for a while.
 */
#include "core/level/win_level_panel.h"

#include <charconv>
#include <cmath>

#include "core/save/game_progress.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_tweens.h"
#include "shared/texts/local_text.h"

namespace {
constexpr float kNoThanksDelaySeconds = 1.5f;
constexpr float kNoThanksFadeSeconds = 1.0f;

// Whole values print without a fraction: 12 gives "12", while 2.5, huge values and non-finite ones
// go through ToChars. The finite and size tests keep the integer cast in range.
std::string Number(float v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 2e9f)
        return std::to_string(static_cast<long long>(v));
    char buf[32];
    auto r = platform::ToChars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

std::string WinLevelPanel::ProgressText(float value, float maximum) {
    return texts::Tr(texts::TextId::WinProgress, {{"n", Number(value)}, {"max", Number(maximum)}});
}

void WinLevelPanel::OnCreate() {
    progressSlider = GetComponentInChildren<platform::Slider>();
    if (platform::Slider* slider = progressSlider.get())
        progressText = slider->GetComponentInChildren<platform::Text>();

    if (const auto& objective = GameProgress::LastObjectivePlayedData) {
        if (platform::Slider* slider = progressSlider.get()) {
            slider->SetMaxValue(static_cast<float>(objective->totalLevels));
            // The slider starts where the objective stood before this level's win.
            slider->SetValue(
                static_cast<float>(winRecorded_ ? progressBefore_ : objective->progress));
        }
    }
    if (platform::Image* icon = ObjectiveSprite.get())
        icon->picture = platform::Picture{static_cast<uint32_t>(GameProgress::ObjectiveIconSprite)};
    if (platform::Image* fill = sliderFill.get())
        fill->picture = platform::Picture{static_cast<uint32_t>(GameProgress::ObjectiveFillSprite)};
    RefreshProgressText();
}

void WinLevelPanel::OnEnable() {
    platform::Log::Info("ACTIVATE WIN PANEL");
    platform::Button* button = NoThanksButton.get();
    if (!button) return;
    // Locked until the label has faded in, 1.5 s of delay plus 1 s of fade. The callback holds a
    // handle, as the button may be gone by then.
    button->interactable = false;
    platform::Handle<platform::Button> keep(button);
    auto release = [keep] {
        if (platform::Button* b = keep.get()) b->interactable = true;
    };
    if (platform::Text* label = button->GetComponentInChildren<platform::Text>(true)) {
        label->SetAlpha(0);
        platform::ui::FadeTo(label, 1, kNoThanksFadeSeconds)
            .SetDelay(kNoThanksDelaySeconds)
            .OnComplete(release);
    } else {
        // Without a label to fade, the lock still lasts the same 2.5 s.
        platform::tween::DelayedCall(kNoThanksDelaySeconds + kNoThanksFadeSeconds, release, button);
    }
}

void WinLevelPanel::RecordWin() {
    const auto objective = GameProgress::LastObjectivePlayedData;
    // The win counts once, though both the level's end and UpdateProgressSlider call this. With no
    // objective nothing is recorded, and the tutorial does not advance either.
    if (!objective || winRecorded_) return;
    winRecorded_ = true;
    // Must be read before the update below, which moves the objective on.
    progressBefore_ = objective->progress;
    GameProgress::UptadeProgress(objective->name);
    if (const auto& tutorial = GameProgress::tutorialData) {
        int step = tutorial->_currentStep;
        // A win advances the tutorial from these steps alone; at another step it stays put.
        if (step == 2 || step == 3 || step == 5) GameProgress::UpdateTutorialStep();
    }
}

void WinLevelPanel::UpdateProgressSlider() {
    const auto objective = GameProgress::LastObjectivePlayedData;
    if (!objective) return;
    RecordWin();
    if (platform::Text* text = winText.get())
        texts::Show(text, texts::TextId::LevelNumber, {texts::NumberArg("n", objective->progress)});
    // The text changes when the move ends: going from 3 to 4, it reads 3 until the slider arrives.
    if (platform::Slider* slider = progressSlider.get())
        platform::ui::ValueTo(slider, static_cast<float>(objective->progress), animProgressTime)
            .OnComplete([this] { RefreshProgressText(); })
            .SetLink(this);
}

void WinLevelPanel::RefreshProgressText() {
    platform::Slider* slider = progressSlider.get();
    platform::Text* text = progressText.get();
    if (slider && text) text->text = ProgressText(slider->value(), slider->maxValue());
}
