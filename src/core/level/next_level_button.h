// A button of the end panels. Pays the level's coin reward through the coin collection (plain, or
// multiplied after a rewarded video) or fades the screen out and returns to the farm. Every one
// fades the screen in when it is created, unless the screen is already clear (fade image hidden
// and transparent).
#pragma once
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"

namespace platform {
class Image;
}

class GameplayObjective;

class NextLevelButton : public platform::Component {
  public:
    // A reward is to be paid: the coins, and the objective (always none here). The level UI's
    // coin display plays the collection and credits the amount.
    static inline platform::Event<int, GameplayObjective*> OnCollectCoinStart;
    // The fade back to the farm starts.
    static inline platform::Event<> OnReturnToFarmScene;

    static constexpr const char* kFarmScene = "SCE_Home";
    static constexpr float kFadeSeconds = 1.0f;

    // Tunables.
    platform::Handle<platform::Image> FadeImage;  // full-screen image the screen fades through
    bool isRewarded = false;  // plays a rewarded video and pays the multiplied reward
    bool hasReward = false;   // pays a coin reward
    int rewardCoins = 20;
    int rewardMultiplier = 3;

    // The button's press.
    void OnLoadLevel();
    // Raises OnCollectCoinStart with the reward, when the button has one.
    void GetReward();
    // Fades out over 1 s, then loads the farm.
    void ReturnToFarmScene();

  protected:
    void OnCreate() override;
    void OnEnable() override;
};
