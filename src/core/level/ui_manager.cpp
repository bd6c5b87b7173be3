/*
 * Takes the level's screen from its setup through play to the end panel, raising the events other
 * systems follow. Progress flows from UpdateProgressBar through a slider tween to
 * CheckForLevelCompleted, which asks the level manager for the result and hands it to
 * LevelCompletedUI. That sets the state, raises OnLevelFinished and starts a routine that waits
 * and then fades the right panel in. uiState is the gate they share: once it says win or loose,
 * further checks return early until PlayLevel sets it to gameplay.
 */
#include "core/level/ui_manager.h"

#include <cmath>
#include <string>

#include "core/coins/coin_balance.h"
#include "core/feedback/health_feedback.h"
#include "core/level/level_hint.h"
#include "core/level/level_manager.h"
#include "core/level/loose_level_panel.h"
#include "core/level/next_level_button.h"
#include "core/level/win_level_panel.h"
#include "core/save/game_progress.h"
#include "platform/runtime.h"
#include "platform/services/joystick.h"
#include "platform/static_reset.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_tweens.h"
#include "shared/player_choices.h"

using platform::Image;
using platform::SceneObject;

namespace {
constexpr float kProgressBarSeconds = 0.3f;
constexpr float kPanelFadeSeconds = 1.0f;
constexpr float kHeartsFadeSeconds = 0.2f;
}  // namespace

platform::FloatingJoystick* UIManager::joystick() const {
    return joystick_.get();
}

CoinManager* UIManager::coinManager() const {
    return coinManager_.get();
}

// Accepts null, so callers can pass optional parts of the UI without testing them first.
void UIManager::SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void UIManager::OnCreate() {
    // A second instance removes itself before it looks anything up, so the registered one stays
    // the level's UI.
    if (Instance && Instance.get() != this) {
        platform::Destroy(this);
        return;
    }
    Instance = this;
    // Room for a screenful of praise, so showing one does not grow the panel's list.
    if (SceneObject* panel = feedbackPanel.get())
        panel->transform().ReserveChildren(panel->transform().childCount() + 32);

    joystick_ = GetComponentInChildren<platform::FloatingJoystick>();
    progressBar = GetComponentInChildren<platform::Slider>();
    // The leading :: names the type: inside this class the plain name is the handle member.
    LooseLevelPanel = GetComponentInChildren<::LooseLevelPanel>();
    HealthLayout = GetComponentInChildren<HealthFeedback>();
    coinManager_ = GetComponentInChildren<CoinManager>();
    WinLevelPanel = GetComponentInChildren<::WinLevelPanel>();
    tutorial = GetComponentInChildren<LevelHint>();

    // Must come after the lookups above: they find active objects, so a panel hidden earlier would
    // leave its handle empty and never show.
    if (LooseLevelPanel && LooseLevelPanel->gameObject()->activeSelf())
        LooseLevelPanel->gameObject()->SetActive(false);
    if (WinLevelPanel && WinLevelPanel->gameObject()->activeSelf())
        WinLevelPanel->gameObject()->SetActive(false);
}

void UIManager::OnStart() {
    SetUpUI();
}

// Reads the level manager once. Without one the bar runs from 0 to 1, the timer and ammunition
// texts are hidden and no hearts are built.
void UIManager::SetUpUI() {
    SetShown(tutorial ? tutorial->gameObject() : nullptr, true);
    SetShown(playButton.get(), true);

    LevelManager* level = LevelManager::Instance.get();
    if (platform::Slider* bar = progressBar.get()) {
        bar->SetMinValue(0);
        bar->SetValue(0);
        bar->SetMaxValue(level ? static_cast<float>(level->ObjectivePoints) : 1.0f);
        // The fill image is searched for under the bar's last child, hidden objects included. A
        // child added after it in the scene would be searched instead.
        const auto& children = bar->transform().children();
        if (!children.empty())
            if (Image* fill = children.back()->GetComponentInChildren<Image>(true))
                fill->picture =
                    platform::Picture{static_cast<uint32_t>(GameProgress::ObjectiveFillSprite)};
    }

    if (platform::Text* timer = timerText.get())
        SetShown(timer->gameObject(), level && level->GetHasTimer());
    if (level && level->GetPlayerHasHealth())
        if (HealthFeedback* hearts = HealthLayout.get()) hearts->CreateHealthUI();
    if (platform::FloatingJoystick* stick = joystick_.get())
        SetShown(stick->gameObject(), UseJoystick);
    if (platform::Text* ammo = ammoText.get()) {
        // A level that starts with no ammunition hides the counter for good: SetCurrentAmmo writes
        // the text but does not show the object again.
        int current = level ? level->currentPlayerAmmo() : 0;
        SetShown(ammo->gameObject(), current > 0);
        if (current > 0) ammo->text = "x" + std::to_string(current);
    }
    // The counter counts from zero; players count from one (a run's first level reads 1 -> 2).
    if (platform::Text* t = currentLevelText.get())
        t->text = std::to_string(static_cast<long long>(LevelManager::currentLevel) + 1);
    if (platform::Text* t = nextLevelText.get())
        t->text = std::to_string(static_cast<long long>(LevelManager::currentLevel) + 2);
}

void UIManager::PlayLevel() {
    SetShown(tutorial ? tutorial->gameObject() : nullptr, false);
    SetShown(playButton.get(), false);
    if (LooseLevelPanel) LooseLevelPanel->gameObject()->SetActive(false);
    if (WinLevelPanel) WinLevelPanel->gameObject()->SetActive(false);
    if (UseJoystick && joystick_) joystick_->gameObject()->SetActive(true);
    // Set before the event, so listeners see a level in play. Leaving win or loose here is also
    // what lets CheckForLevelCompleted end the next try.
    uiState = UIState::gameplay;
    OnLevelStarted.Raise();
}

void UIManager::RefillHearts() {
    if (HealthFeedback* hearts = HealthLayout.get())
        for (Image* image : hearts->gameObject()->GetComponentsInChildren<Image>())
            platform::ui::FadeTo(image, 1, kHeartsFadeSeconds);
}

// Listeners reset the level first, then the UI returns to its look before play. uiState stays
// loose until the play button is pressed, so a progress tween that ends in between cannot end the
// level a second time.
void UIManager::ResetLevel() {
    OnLevelReset.Raise();
    RefillHearts();
    SetShown(tutorial ? tutorial->gameObject() : nullptr, true);
    SetShown(playButton.get(), true);
    if (LooseLevelPanel) LooseLevelPanel->gameObject()->SetActive(false);
    SetShown(SettingsButton.get(), true);
}

// The completion check waits for the bar to arrive, so the end shows after the bar's last move;
// with no bar it runs at once. The link ties the tween to this component, whose pointer the
// callback holds.
void UIManager::UpdateProgressBar(float currentProgress) {
    platform::Slider* bar = progressBar.get();
    if (!bar) {
        CheckForLevelCompleted();
        return;
    }
    platform::ui::ValueTo(bar, currentProgress, kProgressBarSeconds)
        .OnComplete([this] { CheckForLevelCompleted(); })
        .SetLink(this);
}

void UIManager::CheckForLevelCompleted() {
    LevelManager* level = LevelManager::Instance.get();
    if (!level || !level->IsLevelFinished() || IsUILevelCompleted()) return;
    // The points are read now, not taken from the value the bar was sent to. With an objective of
    // 10, a finished level with 10 points is won and one with 9.5 is lost.
    LevelCompletedUI(level->currentPlayerPoints() >= static_cast<float>(level->ObjectivePoints));
}

// Ends the level as lost whatever the points are, and skips the checks of CheckForLevelCompleted.
void UIManager::ForceLevelFinish() {
    LevelCompletedUI(false);
}

void UIManager::LevelCompletedUI(bool success) {
    GameProgress::lastLevelWin = success;
    // Set before the events and before the win is recorded: from here isLooselevel and
    // UncollectedReward answer for the ended level, and later completion checks return early.
    uiState = success ? UIState::win : UIState::loose;
    // A win is progress: the objective advances now and the end of this frame saves it with the
    // level's reward owed, so a game closed before the win panel keeps the win.
    if (success)
        if (::WinLevelPanel* win = WinLevelPanel.get()) {
            win->RecordWin();
            GameProgress::MarkChanged();
        }
    SetShown(SettingsButton.get(), false);
    OnLevelFinished.Raise();
    StartRoutine(ShowLevelCompletedUI(success));
}

// Fades from clear to the image's own opacity, not to 1: an image at 0.6 drops to 0 and rises to
// 0.6 again. Called during such a fade, it would take the half-way opacity as its goal.
void UIManager::FadeImageTo1(Image* image, float duration) {
    float alpha = image->alpha();
    image->SetAlpha(0);
    platform::ui::FadeTo(image, alpha, duration);
}

platform::Routine UIManager::ShowLevelCompletedUI(bool success) {
    if (success)
        OnLevelSuccesfullCompleted.Raise();
    else
        OnLevelFailCompleted.Raise();
    // A crash shows its impact and then the panel, sooner than other ends.
    const LevelManager* level = LevelManager::Instance.get();
    // Read before the wait, while the reason is still that of this loss. A crash waits 0.6 s for
    // its panel, other ends 1 s.
    const bool crash = !success && level && level->lossReason() == LossReason::obstacle;
    co_await platform::WaitSeconds{crash ? kCrashPanelDelaySeconds : kPanelDelaySeconds};

    // Looked up after the wait, as the panel may have gone meanwhile. The casts give both branches
    // one type. With no panel, the hearts and joystick below are still dealt with.
    platform::Component* panel = success ? static_cast<platform::Component*>(WinLevelPanel.get())
                                         : static_cast<platform::Component*>(LooseLevelPanel.get());
    if (panel) {
        SceneObject* root = panel->gameObject();
        // The loss panel's reason first, so its picture fades in with the rest.
        if (!success)
            if (::LooseLevelPanel* loose = LooseLevelPanel.get()) loose->ShowReason();
        // The panel is hidden here: fade the images that will show with it (own flags on all the
        // way up to the panel).
        for (Image* image : root->GetComponentsInChildren<Image>(true)) {
            // Climbs from the image to just below the panel, whose own hidden state must not
            // count. An image under a hidden parent is skipped and keeps its opacity for when
            // something shows it.
            bool shows = true;
            for (SceneObject* o = image->gameObject(); o && o != root;
                 o = o->transform().parentObject())
                if (!o->activeSelf()) shows = false;
            if (shows) FadeImageTo1(image, PlayerChoices::FadeSeconds(kPanelFadeSeconds));
        }
        root->SetActive(true);
        if (success)
            if (::WinLevelPanel* win = WinLevelPanel.get()) win->UpdateProgressSlider();
    }
    // The hearts come back for a won level at once; for a lost one only when the retry starts
    // (ResetLevel), so the loss panel never shows them full.
    if (success) RefillHearts();
    // The joystick goes only after the delay, so it remains on screen while the end plays.
    if (joystick_ && joystick_->gameObject()->activeSelf())
        joystick_->gameObject()->SetActive(false);
}

int UIManager::UncollectedReward() const {
    // Owed from the moment the level is won, also while the panel waits to show.
    const ::WinLevelPanel* panel = WinLevelPanel.get();
    // Tests the state, not the panel's visibility. With a plain button worth 20, this gives 20
    // from the moment of the win until a reward is chosen; then the coin manager's uncredited
    // amount takes over.
    if (uiState != UIState::win || !panel) return 0;
    if (const CoinManager* coins = coinManager_.get(); coins && coins->RewardChosen())
        return coins->UncreditedReward();
    const platform::Button* plain = panel->NoThanksButton.get();
    const NextLevelButton* next = plain ? plain->GetComponent<NextLevelButton>() : nullptr;
    return next && next->hasReward ? next->rewardCoins : 0;
}

void UIManager::LooseHealth(int currentHealth) {
    if (HealthFeedback* hearts = HealthLayout.get()) hearts->LooseHealth(currentHealth);
}

void UIManager::SetCurrentAmmo(int currentAmmo) {
    if (platform::Text* ammo = ammoText.get()) ammo->text = "x" + std::to_string(currentAmmo);
}

// Rounds to the nearest second: 3.5 reads 4, 2.5 reads 2, and the last half second already reads 0
// while the countdown still runs.
void UIManager::UpdateTimer(float newTime) {
    if (platform::Text* timer = timerText.get())
        timer->text = std::to_string(static_cast<long long>(std::nearbyint(newTime)));
}

void UIManager::AddFeedbackToPanel(SceneObject* feedback) {
    // With no feedback panel the object keeps its present parent.
    if (!feedback || !feedbackPanel) return;
    feedback->transform().SetParent(feedbackPanel.get(), true);
}

// Runtime::Reset: no level interface.
const platform::StaticReset kResetStatics([] { UIManager::Instance.reset(); });
