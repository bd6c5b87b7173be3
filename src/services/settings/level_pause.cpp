/*
 * Stops a level's clock, gestures and joystick while its settings panel is open, and leaves for
 * the farm on request. Control runs through the panel: opening or closing it raises the SettingsUI
 * events that call Pause and Resume, so the back control and an app pause act on the panel alone.
 * paused_ makes a repeated pause or resume harmless, and leaving_, once set, turns away further
 * pause, resume and panel requests.
 */
#include "services/settings/level_pause.h"

#include "core/level/next_level_button.h"
#include "core/level/ui_manager.h"
#include "input/touch_queries.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/services/joystick.h"
#include "platform/static_reset.h"
#include "platform/time.h"
#include "platform/tween/core.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_tweens.h"
#include "services/settings/settings_ui.h"

void LevelPause::OnCreate() {
    // A second control removes itself, so the handle keeps pointing at the first.
    if (Instance && Instance.get() != this) {
        platform::Destroy(this);
        return;
    }
    Instance = this;
    if (platform::SceneObject* dim = pauseDim.get()) dim->SetActive(false);
}

void LevelPause::OnEnable() {
    SubscribeUntilDisable(SettingsUI::OnSettingsPanelOpened, &LevelPause::Pause);
    SubscribeUntilDisable(SettingsUI::OnSettingsPanelClosed, &LevelPause::Resume);
}

void LevelPause::OnDisable() {
    // The scene is going (the farm loads): whatever was stopped runs again there.
    if (paused_) {
        // Restored here directly because Resume returns early once leaving_ is set, which is the
        // case on the way to the farm.
        paused_ = false;
        platform::Time::SetTimeScale(timeScale_);
        gestures::ResumeGestures();
    }
}

// Null when the UI manager, its settings button or the component is absent; callers check for it.
SettingsUI* LevelPause::Settings() const {
    UIManager* ui = UIManager::Instance.get();
    platform::SceneObject* button = ui ? ui->SettingsButton.get() : nullptr;
    return button ? button->GetComponent<SettingsUI>() : nullptr;
}

void LevelPause::OpenPausePanel() {
    if (leaving_) return;
    SettingsUI* settings = Settings();
    // No settings button on screen (an end panel shows): nothing to pause.
    if (!settings || !settings->gameObject()->activeInHierarchy()) return;
    settings->OpenSettingsPanel();
}

void LevelPause::ClosePausePanel() {
    if (leaving_) return;
    if (SettingsUI* settings = Settings()) settings->CloseSettingsPanel();
}

void LevelPause::Pause() {
    if (paused_ || leaving_) return;
    paused_ = true;
    // Saved before it is zeroed. Without the guard above, a second pause would save 0 and Resume
    // would leave the level standing still.
    timeScale_ = platform::Time::timeScale();
    platform::Time::SetTimeScale(0);
    gestures::SuspendGestures();
    UIManager* ui = UIManager::Instance.get();
    platform::FloatingJoystick* stick = ui ? ui->joystick() : nullptr;
    // Noted so that Resume does not bring up a joystick that was already hidden before the pause.
    joystickShown_ = stick && stick->gameObject()->activeSelf();
    if (joystickShown_) stick->gameObject()->SetActive(false);  // lets go of its finger
    if (platform::SceneObject* dim = pauseDim.get()) dim->SetActive(true);
}

void LevelPause::Resume() {
    if (!paused_ || leaving_) return;
    paused_ = false;
    platform::Time::SetTimeScale(timeScale_);
    gestures::ResumeGestures();
    UIManager* ui = UIManager::Instance.get();
    if (platform::FloatingJoystick* stick = ui ? ui->joystick() : nullptr; stick && joystickShown_)
        stick->gameObject()->SetActive(true);
    joystickShown_ = false;
    if (platform::SceneObject* dim = pauseDim.get()) dim->SetActive(false);
}

// Has to agree with OnUpdate and the conditions in OpenPausePanel, or the back control would be
// claimed while doing nothing.
bool LevelPause::TakesBack() const {
    if (leaving_) return false;
    if (paused_) return true;
    SettingsUI* settings = Settings();
    return settings && settings->gameObject()->activeInHierarchy();
}

void LevelPause::OnUpdate() {
    if (!platform::Input::backPressed() || leaving_) return;
    if (paused_)
        ClosePausePanel();
    else
        OpenPausePanel();
}

void LevelPause::OnAppPause(bool appPaused) {
    // Back from the other app, the player finds the level paused behind its settings panel.
    if (appPaused) OpenPausePanel();
}

void LevelPause::ReturnToFarm() {
    if (leaving_) return;
    // Has to come before leaving_ is set, since Pause returns early after that.
    Pause();  // the level stands still behind the fade
    leaving_ = true;
    NextLevelButton::OnReturnToFarmScene.Raise();
    platform::Image* fade = FadeImage.get();
    if (!fade) {
        platform::Runtime::Get().LoadScene(NextLevelButton::kFarmScene);
        return;
    }
    platform::tween::KillTweens(fade);  // the level's opening fade, if it still runs
    fade->gameObject()->SetActive(true);
    fade->raycastTarget = true;  // touches stop at the fade while the farm comes
    fade->transform().SetAsLastSibling();
    // Runs on unscaled time: the time scale is 0 here, so a scaled fade would never reach the
    // scene load.
    platform::ui::FadeTo(fade, 1, NextLevelButton::kFadeSeconds)
        .SetUpdate(true)
        .OnComplete([] { platform::Runtime::Get().LoadScene(NextLevelButton::kFarmScene); })
        .SetLink(this);
}

// Runtime::Reset: no pause control.
const platform::StaticReset kResetStatics([] { LevelPause::Instance.reset(); });
