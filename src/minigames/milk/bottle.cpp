#include "minigames/milk/bottle.h"

#include <algorithm>

#include "minigames/milk/bottle_manager.h"
#include "minigames/milk/grow_when_holding.h"
#include "platform/tween/tween.h"

namespace {
// Below the bottle's relative size by less than this, a pour fills the bottle (bar units).
constexpr float kFullPourMargin = 0.2f;
// How far brimming milk rises above maxMilkHeight (z scale).
constexpr float kBrimExtra = 0.05f;
}  // namespace

void FTM_Bottle::OnEnable() {
    SubscribeUntilDisable(FTM_GrowWhenHolding::OnStartDecreaseWithSize, &FTM_Bottle::AnimateMilk);
    SubscribeUntilDisable(BottleManager::OnNewBottleReady, &FTM_Bottle::PlaceBand);
    PlaceBand();
}

void FTM_Bottle::PlaceBand() {
    platform::SceneObject* ring = band.get();
    if (!ring) return;
    // A pour within the bar's band leaves the bottle full (maxMilkHeight); the band's bottom is
    // the level of the shortest such pour had it been in proportion.
    const BottleManager* manager = BottleManager::Instance.get();
    const float r = manager ? manager->GetRelativeBottleSize() : 1.0f;
    const float low = r > 0 ? maxMilkHeight * std::max(0.0f, r - kFullPourMargin) / r : 0.0f;
    const float high = maxMilkHeight;
    ring->transform().SetLocalPosition(
        platform::Vec3(0, bandBase + 0.5f * (low + high) * bandUnit, 0));
    ring->transform().SetLocalScale(platform::Vec3(1, (high - low) * bandUnit, 1));
}

void FTM_Bottle::ResetMilk() {
    if (!milk) return;
    platform::tween::KillTweens(milk.get());
    milk->transform().SetLocalScale(platform::Vec3(0));
}

float FTM_Bottle::TargetMilkHeight(float f, float r, float maxMilkHeight) {
    if (f < r - kFullPourMargin) return maxMilkHeight * f / r;
    return f > r ? maxMilkHeight + kBrimExtra : maxMilkHeight;
}

void FTM_Bottle::AnimateMilk(float relativeFill) {
    if (!milk) return;
    const float f = std::clamp(relativeFill, 0.0f, 1.0f);
    const BottleManager* manager = BottleManager::Instance.get();
    const float r = manager ? manager->GetRelativeBottleSize() : 1.0f;
    const float h = TargetMilkHeight(f, r, maxMilkHeight);
    milk->transform().SetLocalScale(platform::Vec3(1, 1, 0));
    platform::tween::Scale(milk.get(), platform::Vec3(1, 1, h), f * growTime);
}
