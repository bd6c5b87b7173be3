// The on-screen UI every level scene shares, built in code: the play button, the progress bar
// with its fill picture and the two level numbers, ammunition and timer texts, the row of hearts
// with the health-drop animation, the win panel (objective icon, progress slider, level line,
// `RewardedButton` and `NoThanksButton`), the loss panel (`RetryButton`, its countdown and
// `HomeButton`), the feedback panel, the coin display with its collect-coins display, the
// settings-button and tutorial slots, the pause (a dim behind the settings panel, "Back to the
// farm" in it; LevelPause), the joystick and the full-screen fade image (the level opens
// from black through it over its first second); plus the level's ad manager and its good-move,
// bad-move and win effects. Each panel has a builder of its own in level_ui.cpp; the pictures are
// drawn in level_ui_pictures.cpp.
//
// Call it from a level scene's builder, after the scene's LevelManager has been added (the UI
// reads the level manager on its first frame). A level scene typically reads:
//
//   SceneObject* lm = rt.CreateObject("LevelManager");
//   auto* level = lm->AddComponent<LevelManager>();
//   level->maxPlayerHealth = 3;
//   content::LevelUIOptions options;
//   options.useJoystick = true;
//   content::LevelUI ui = content::BuildLevelUI(options);
#pragma once
#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {
class Button;
class Canvas;
class FloatingJoystick;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace platform

class AdManager;
class CoinManager;
class CollectCoins;
class EndGameVFX;
class FeedbackAsUI;
class HealthFeedback;
class LevelPause;
class LooseLevelPanel;
class NextLevelButton;
class PickUpPath;
class ResetTimer;
class TutorialManager;
class UIManager;
class WinLevelPanel;

namespace content {

struct LevelUIOptions {
    bool useJoystick = false;  // the level is steered with the on-screen joystick
    int rewardCoins = 20;      // the win panel's plain reward
    int rewardMultiplier = 3;  // the rewarded button's factor
    float retrySeconds = 5;    // the loss panel's countdown
    bool withAds = true;       // an AdManager for the scene
    bool withEffects = true;   // praise and burst feedback, confetti and win texts
    // Seconds the collect-coins display plays before the coins are credited.
    float collectSeconds = 1.6f;
    int flyingCoins = 8;
    // Praise, win lines and the goods line are keys of the text table (src/shared/texts).
    std::vector<std::string> praiseTexts{"praise.great", "praise.nice", "praise.perfect",
                                         "praise.awesome"};
    std::vector<std::string> winTexts{"win.well_done", "win.amazing", "win.level_complete"};
    // The loss panel's line when the goods (or seeds) ran out, and its picture: seeds or a crate.
    std::string goodsLossLine = "loss.out_of_goods";
    bool goodsAreSeeds = false;
    // The ammunition counter shows a seed beside its number.
    bool ammoPicture = false;
    // The counter shows a crate instead (the goods left on the delivery truck).
    bool ammoCrate = false;
};

// The pieces a scene or a test may want to reach.
struct LevelUI {
    platform::Canvas* canvas = nullptr;  // the UI root, carrying the UIManager
    UIManager* ui = nullptr;
    platform::Button* playButton = nullptr;
    platform::Slider* progressBar = nullptr;
    platform::Text* currentLevelText = nullptr;
    platform::Text* nextLevelText = nullptr;
    platform::Text* ammoText = nullptr;
    platform::Text* timerText = nullptr;
    HealthFeedback* hearts = nullptr;
    platform::SceneObject* feedbackPanel = nullptr;
    CoinManager* coins = nullptr;
    CollectCoins* collectCoins = nullptr;
    PickUpPath* coinFlight = nullptr;
    platform::SceneObject* settingsSlot = nullptr;  // `SettingsButton`, filled by the settings UI
    platform::SceneObject* tutorialSlot = nullptr;  // the level tutorial's hints go below it
    TutorialManager* tutorial = nullptr;            // on the slot: spawns the level's hint
    platform::FloatingJoystick* joystick = nullptr;
    WinLevelPanel* winPanel = nullptr;
    NextLevelButton* rewardedButton = nullptr;
    NextLevelButton* noThanksButton = nullptr;
    LooseLevelPanel* loosePanel = nullptr;
    platform::Button* retryButton = nullptr;
    ResetTimer* retryCountdown = nullptr;
    NextLevelButton* homeButton = nullptr;
    LevelPause* pause = nullptr;                   // on the canvas: the pause and the way out
    platform::Button* backToFarmButton = nullptr;  // `BackToFarmButton` in the settings panel
    platform::Image* fadeImage = nullptr;
    AdManager* ads = nullptr;
    FeedbackAsUI* feedback = nullptr;
    EndGameVFX* winEffects = nullptr;
};

LevelUI BuildLevelUI(const LevelUIOptions& options = {});

}  // namespace content
