// The level scene's on-screen UI and its event hub: the play button, progress bar, level numbers,
// ammunition, timer, hearts and the end panels. One per level scene, on the UI root, registered
// in `Instance`. The five level events below are what mini-games, audio, effects and ads listen
// to. The level manager tells it about points, health and ammunition; it decides, when the
// progress bar's move or a lost heart's fade ends, whether the level's end is to be shown.
#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

namespace platform {
class FloatingJoystick;
class Image;
class Slider;
class Text;
}  // namespace platform

class CoinManager;
class HealthFeedback;
class LooseLevelPanel;
class LevelHint;
class WinLevelPanel;

enum class UIState : int32_t {
    paused = 0,    // before the first press of play
    gameplay = 1,  // being played
    win = 2,       // ended and won
    loose = 3,     // ended and lost
};

class UIManager : public platform::Component {
  public:
    static inline platform::Handle<UIManager> Instance;

    // Seconds from the level's end to the end panel showing (the win text plays in them).
    static constexpr float kPanelDelaySeconds = 1.0f;
    // The same after a crash into an obstacle (its impact plays meanwhile).
    static constexpr float kCrashPanelDelaySeconds = 0.6f;

    // Play pressed.
    static inline platform::Event<> OnLevelStarted;
    // The level ended, won or lost, before any panel shows.
    static inline platform::Event<> OnLevelFinished;
    // A lost level is reset for another try.
    static inline platform::Event<> OnLevelReset;
    // Start of the end sequence of a won / a lost level.
    static inline platform::Event<> OnLevelSuccesfullCompleted;
    static inline platform::Event<> OnLevelFailCompleted;

    // Tunables.
    bool UseJoystick = false;  // the level is steered with the on-screen joystick
    platform::Handle<platform::Text> ammoText;
    platform::Handle<platform::Text> timerText;
    platform::Handle<platform::SceneObject> playButton;     // its press calls PlayLevel
    platform::Handle<platform::SceneObject> feedbackPanel;  // parent of floating feedback texts
    platform::Handle<platform::Text> currentLevelText;
    platform::Handle<platform::Text> nextLevelText;
    // The in-level settings button; may be absent.
    platform::Handle<platform::SceneObject> SettingsButton;

    // Found among the UI root's active descendants at creation; each may be absent.
    platform::Handle<platform::Slider> progressBar;
    platform::Handle<::LooseLevelPanel> LooseLevelPanel;
    platform::Handle<::WinLevelPanel> WinLevelPanel;
    platform::Handle<HealthFeedback> HealthLayout;
    platform::Handle<LevelHint> tutorial;  // the level's hint (TutorialManager), shown before play

    UIState uiState = UIState::paused;

    // Read by steering mini-games / the level's coin display.
    platform::FloatingJoystick* joystick() const;
    CoinManager* coinManager() const;

    // The play button: hides the pre-level UI and raises OnLevelStarted.
    void PlayLevel();
    // The loss panel's countdown: raises OnLevelReset and brings back the play button.
    void ResetLevel();
    // Tweens the bar to `currentProgress` over 0.3 s, then CheckForLevelCompleted.
    void UpdateProgressBar(float currentProgress);
    // Shows the end when the level manager reports the level finished and no end is shown yet:
    // won when the points reached the objective, lost otherwise.
    void CheckForLevelCompleted();
    // LevelCompletedUI(false).
    void ForceLevelFinish();
    // Ends the level on screen. No guard: called again, it runs again.
    void LevelCompletedUI(bool success);
    // Passes the new health to the hearts.
    void LooseHealth(int currentHealth);
    // "x" followed by the ammunition.
    void SetCurrentAmmo(int currentAmmo);
    // The time left in whole seconds (halves to the even neighbour).
    void UpdateTimer(float newTime);
    // Moves `feedback` under the feedback panel, keeping its world position.
    void AddFeedbackToPanel(platform::SceneObject* feedback);
    bool isLooselevel() const { return uiState == UIState::loose; }
    // Coins the player has earned on the shown win panel but not yet been credited: the reward
    // being collected, or the plain reward while none has been chosen; 0 otherwise. The
    // objective has moved on when the panel showed, so a save made now must carry them.
    int UncollectedReward() const;

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    void SetUpUI();
    bool IsUILevelCompleted() const { return uiState == UIState::win || uiState == UIState::loose; }
    platform::Routine ShowLevelCompletedUI(bool success);
    // Every heart's image back to full opacity (a short fade).
    void RefillHearts();
    static void FadeImageTo1(platform::Image* image, float duration);
    static void SetShown(platform::SceneObject* object, bool shown);

    platform::Handle<platform::FloatingJoystick> joystick_;
    platform::Handle<CoinManager> coinManager_;
};
