#include "core/level/next_level_button.h"

#include <cstdint>
#include <string>

#include "core/coins/coin_balance.h"
#include "core/coins/collect_coins.h"
#include "core/level/rewarded_video.h"
#include "core/level/ui_manager.h"
#include "platform/runtime.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_tweens.h"

namespace {
// 32-bit coin arithmetic holds at its limits instead of overflowing.
int SaturatingMultiply(int a, int b) {
    const long long product = static_cast<long long>(a) * b;
    return product > INT32_MAX   ? INT32_MAX
           : product < INT32_MIN ? INT32_MIN
                                 : static_cast<int>(product);
}
}  // namespace

void NextLevelButton::OnCreate() {
    platform::Image* fade = FadeImage.get();
    // A screen already clear has nothing to fade in: showing the transparent image for a second
    // would only swallow the taps meant for this button's panel.
    if (fade && fade->alpha() <= 0 && !fade->gameObject()->activeSelf()) fade = nullptr;
    if (fade) {
        fade->gameObject()->SetActive(true);
        platform::Handle<platform::Image> keep(fade);
        platform::ui::FadeTo(fade, 0, kFadeSeconds).OnComplete([keep] {
            if (platform::Image* f = keep.get()) f->gameObject()->SetActive(false);
        });
    }
    if (isRewarded)
        if (platform::Text* label = GetComponentInChildren<platform::Text>(true))
            label->text = "x" + std::to_string(rewardMultiplier);
}

void NextLevelButton::OnEnable() {
    if (!isRewarded) return;
    SubscribeUntilDisable(RewardedVideo::OnFinishClosed, &NextLevelButton::GetReward);
    SubscribeUntilDisable(CollectCoins::OnCollectCoinsAnimEnd, &NextLevelButton::ReturnToFarmScene);
}

namespace {
// The level's reward has already been chosen: the end panel's other button does nothing.
bool RewardAlreadyChosen() {
    UIManager* ui = UIManager::Instance.get();
    CoinManager* coins = ui ? ui->coinManager() : nullptr;
    return coins && coins->RewardChosen();
}
}  // namespace

void NextLevelButton::OnLoadLevel() {
    if (hasReward && RewardAlreadyChosen()) return;
    if (isRewarded) {
        RewardedVideo::OnShowRequested.Raise();
    } else if (hasReward) {
        GetReward();
    } else {
        ReturnToFarmScene();
    }
}

void NextLevelButton::GetReward() {
    if (!hasReward) return;
    int coins = isRewarded ? SaturatingMultiply(rewardCoins, rewardMultiplier) : rewardCoins;
    OnCollectCoinStart.Raise(coins, nullptr);
}

void NextLevelButton::ReturnToFarmScene() {
    if (platform::Image* fade = FadeImage.get()) {
        fade->gameObject()->SetActive(true);
        platform::ui::FadeTo(fade, 1, kFadeSeconds).OnComplete([] {
            platform::Runtime::Get().LoadScene(kFarmScene);
        });
    } else {
        platform::Runtime::Get().LoadScene(kFarmScene);
    }
    OnReturnToFarmScene.Raise();
}
