// Pausing a level and leaving it. One per level scene, on the level UI's root beside the
// UIManager. It joins the level flow, the gestures and the settings panel, so it stands with the
// settings, above all three.
//
// While the level's settings panel is open the level is paused: the time scale is 0 (the level's
// clock, physics, spawners, countdowns, routines and tweens stand still), the gestures are
// suspended (gestures::SuspendGestures: a hold, swirl, drag or aim under way ends cleanly, and no
// new one starts), the joystick is let go and hidden, and a dim backdrop shows behind the panel
// (tapping it closes the panel). The panel itself animates on unscaled time. Closing the panel
// resumes exactly where play stood.
//
// When the app is paused (minimised, hidden, a call) during a level, the settings panel is opened,
// so the player comes back to a paused level and plays on with a tap. The back control (Escape,
// the phone's Back) opens the panel, or closes it when it is open.
//
// "Back to the farm" (ReturnToFarm) leaves the level with nothing won and nothing lost: no end is
// recorded, no event of the level's end is raised, nothing is paid; the screen fades out over
// NextLevelButton::kFadeSeconds of unscaled time (the level stays paused behind it) and the farm
// loads.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_object.h"

namespace platform {
class Image;
}

class SettingsUI;

class LevelPause : public platform::Component {
  public:
    static inline platform::Handle<LevelPause> Instance;

    // Tunables.
    platform::Handle<platform::Image> FadeImage;       // the level's full-screen fade
    platform::Handle<platform::SceneObject> pauseDim;  // shown while paused; may be absent

    bool paused() const { return paused_; }
    bool leaving() const { return leaving_; }

    // Opens the level's settings panel (which pauses), when the settings button shows.
    void OpenPausePanel();
    // Closes it (which resumes).
    void ClosePausePanel();
    // Back to the farm, nothing won or lost.
    void ReturnToFarm();
    // Whether the back control does something now (opens or closes the panel).
    bool TakesBack() const;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;

  private:
    void Pause();
    void Resume();
    SettingsUI* Settings() const;

    bool paused_ = false;
    bool leaving_ = false;
    float timeScale_ = 1;         // the time scale to go back to
    bool joystickShown_ = false;  // the joystick showed when play paused
};
