// The win panel: advances the objective just won in the progress store, animates the
// objective's progress slider and holds back its "no thanks" button for a moment so the player
// sees the rewarded offer first.
#pragma once
#include <string>

#include "platform/component.h"
#include "platform/handle.h"

namespace platform {
class Button;
class Image;
class Slider;
class Text;
}  // namespace platform

class WinLevelPanel : public platform::Component {
  public:
    // Tunables.
    float animProgressTime = 0.5f;                      // seconds of the slider's move
    platform::Handle<platform::Image> ObjectiveSprite;  // the objective's icon
    platform::Handle<platform::Image> sliderFill;       // the slider's fill picture
    platform::Handle<platform::Text> winText;           // "Level N"
    // The alternative to the rewarded video: unpressable for the first 2.5 s the panel shows.
    platform::Handle<platform::Button> NoThanksButton;

    // Found at creation: the first slider below the panel and the first text inside it.
    platform::Handle<platform::Slider> progressSlider;
    platform::Handle<platform::Text> progressText;

    // The level was won: the objective advances in the progress store (and the farm tutorial's
    // level steps with it), once per level however often it is called. The level UI calls it
    // the moment the level is won, so the result is saved then, before the panel shows.
    void RecordWin();
    // Called by the level UI right after it shows the panel: records the win (when not done
    // yet) and animates the slider to the new progress.
    void UpdateProgressSlider();

    // "lvl." value "/" maximum, whole numbers without decimals.
    static std::string ProgressText(float value, float maximum);

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    void RefreshProgressText();
    bool winRecorded_ = false;
    int progressBefore_ = 0;  // the objective's progress before the win was recorded
};
