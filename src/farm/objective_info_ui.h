// The panel above a building showing one objective: the building's level, a progress bar for the
// current run and a play button whose picture says what pressing it does (play the next level,
// buy it first, or collect the run's reward); for an unowned building only an unlock-building
// button. After a won level it animates the bar and, at the end of a run, fills it, empties it
// and resets the run. It decides nothing itself: it raises events that the farm UI controller,
// the buildings and the coin balance act on.
//
// Layout it relies on: the action image at or below the play button's first child, the lock
// overlay at or below the action image's first child, the progress bar inside its own group, the
// level text as the panel's first text label.
#pragma once
#include <string>

#include "core/coins/coin_events.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/ui/picture.h"

namespace platform {
class Button;
class Image;
class Slider;
class Text;
}  // namespace platform

class GameplayObjective;
class HomeBuilding;
class UnlockLevelPanel;

class ObjectiveInfoUI : public platform::Component {
  public:
    // Raised by HideAnimComplete, ShowAnimComplete and UpdateprogressComplete.
    static inline platform::Event<> OnHideAnimCompleted;
    static inline platform::Event<> OnShowAnimCompleted;
    static inline platform::Event<> OnUpdateprogressAnimCompleted;
    // A finished run was reset (the objective's name).
    static inline platform::Event<std::string> OnResetObjective;
    // Play pressed (the level-scene number in decimal; the objective).
    static inline platform::Event<std::string, GameplayObjective*> OnLoadLevel;
    static inline platform::Event<GameplayObjective*> OnOpenUnlockLevelPanel;
    // The run's reward was collected (coins; the objective).
    static inline platform::Event<int, GameplayObjective*>& OnCollectCoins =
        CoinEvents::OnCollectCoins;
    static inline platform::Event<HomeBuilding*> OnOpenUnlockBuildingPanel;

    // Tunables.
    float updateProgressTime = 1.0f;  // seconds of each progress-bar animation
    platform::Picture cashSprite;     // the play button's picture while a reward waits
    int cashAmountToCollect = 0;      // coins paid when the reward is collected
    platform::Handle<platform::Button> UnlockBuildingButton;
    platform::Handle<platform::Button> playLevelButton;

    // Found at creation.
    platform::Handle<platform::Image> actionImage;
    platform::Handle<platform::Slider> progressSlider;  // maximum: the run's level count
    platform::Handle<platform::Text> progressText;

    platform::Handle<UnlockLevelPanel> unlockLevelPanel;  // set only through SetUnlockPanel
    platform::Handle<GameplayObjective> objectiveRef;     // the objective shown

    // Shows the objective's state at once.
    void RepresentData(GameplayObjective* objective, bool isBuildingUnlocked);
    // Animates the advance of a level just won (the objective's progress is already advanced).
    void UpdateProgress(GameplayObjective* objective);
    void OnPlayLevelButtonClick();
    void OnUnlockBuildingButtonClick();
    // Hides the panel when a level is started through a camera transition.
    void HideUI(std::string ignored);
    static bool IslevelUnlocked(const GameplayObjective* objective);
    void SetUnlockPanel(UnlockLevelPanel* panel);
    // Chooses the play button's look.
    void SetButton();
    void ActivatebuttonWithAnim();
    void SetImageByUnlock(bool isUnlocked);
    void SetDataByUnlock(bool isBuildingUnlocked);
    void SetUIOfBuildingComingSoon();
    // End of a run: the bar fills to `maxProgress`, then empties, then the run is reset.
    void CompleteProgress(int maxProgress);
    void ResetProgressToZero();
    void Resetimage();
    void HideAnimComplete() { OnHideAnimCompleted.Raise(); }
    void ShowAnimComplete() { OnShowAnimCompleted.Raise(); }
    void UpdateprogressComplete() { OnUpdateprogressAnimCompleted.Raise(); }

    // The lock overlay (the first image at or below the action image's first child), or null.
    platform::Image* lockImage() const;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

  private:
    // Reduced motion switched on stops the bobbing at once; switched off, it starts again.
    void OnChoice(const std::string& name, bool on);
    void SetProgressGroupShown(bool shown);
    void SetShown(platform::Component* c, bool shown);
    bool listening_ = false;
};
