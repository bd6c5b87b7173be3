#include "minigames/milk/fill_bar.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "minigames/milk/bottle_manager.h"
#include "minigames/milk/grow_when_holding.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_tweens.h"

namespace {
// Seconds the bar waits after a pour before it drains.
constexpr float kDrainDelay = 0.1f;
// Bar units by which a fill may miss a band edge and still count as on it. The bar's level is a
// sum of single-precision per-frame steps, so a pour of exactly the right length can end a few
// millionths short of the edge; one frame of pouring moves the bar by about 0.005, so this is far
// below anything a finger can do.
constexpr float kEdgeTolerance = 1e-4f;
}  // namespace

void FTM_FillBar::OnCreate() {
    fillBar = GetComponent<platform::Slider>();
    // Heard while hidden too (the level start shows the bar), until destroyed.
    SubscribeUntilDestroy(FTM_GrowWhenHolding::OnStartFill, &FTM_FillBar::StartFilling);
    SubscribeUntilDestroy(FTM_GrowWhenHolding::OnStartDecrease, &FTM_FillBar::StopFilling);
    SubscribeUntilDestroy(BottleManager::OnNewBottleReady, &FTM_FillBar::PlaceBand);
    SubscribeUntilDestroy(UIManager::OnLevelStarted, &FTM_FillBar::EnableBar);
    SubscribeUntilDestroy(UIManager::OnLevelFinished, &FTM_FillBar::HideBar);
    gameObject()->SetActive(false);
}

void FTM_FillBar::OnStart() {
    EnableBar();
}

void FTM_FillBar::EnableBar() {
    fillCount = 0;
    gameObject()->SetActive(true);
}

void FTM_FillBar::HideBar() {
    gameObject()->SetActive(false);
}

void FTM_FillBar::StartFilling(float rate) {
    relativeFillAmount = rate;
    filling = true;
    char text[32];
    auto end = platform::ToChars(text, text + sizeof text, rate).ptr;
    platform::Log::Info(std::string_view(text, static_cast<size_t>(end - text)));
}

void FTM_FillBar::OnUpdate() {
    if (!filling || !fillBar) return;
    fillBar->SetValue(fillBar->value() + relativeFillAmount * platform::Time::deltaTime());
}

void FTM_FillBar::StopFilling() {
    filling = false;
    if (!fillBar || !handler) return;
    const platform::RectTransform* handle = handler->rectTransform();
    const platform::Vec2 handleMin = handle->anchorMin();
    const platform::Vec2 handleMax = handle->anchorMax();
    platform::tween::NewSequence()
        .AppendInterval(kDrainDelay)
        .Append(platform::ui::ValueTo(fillBar.get(), 0, maxFillBarTime * handleMax.y))
        .SetLink(this)
        .OnComplete([this, handleMin, handleMax] { Score(handleMin, handleMax); });
}

FTM_FillBar::Verdict FTM_FillBar::Judge(float handleMinY, float handleMaxY, float bandBottom,
                                        float bandTop, float minDistanceToScore) {
    float actual, correct;
    if (handleMinY < bandBottom - kEdgeTolerance) {  // not enough
        actual = handleMinY;
        correct = bandBottom;
    } else if (handleMaxY > bandTop + kEdgeTolerance) {  // overflow
        actual = handleMaxY;
        correct = bandTop;
    } else {
        return Verdict::correct;
    }
    float progress = 1 - std::fabs(actual - correct);
    if (progress < minDistanceToScore) progress = 0;
    return progress != 0 ? Verdict::scoredOutside : Verdict::fail;
}

void FTM_FillBar::Score(platform::Vec2 handleMin, platform::Vec2 handleMax) {
    LevelManager* level = LevelManager::Instance.get();
    if (!level || !fillImage) return;
    const platform::RectTransform* band = fillImage->rectTransform();
    const Verdict verdict = Judge(handleMin.y, handleMax.y, band->anchorMin().y,
                                  band->anchorMax().y, minDistanceToScore);
    if (verdict == Verdict::fail)
        level->UpdatePlayerPointsBy(0, FeedbackType::fail);
    else
        level->UpdatePlayerPoints();
}

void FTM_FillBar::PlaceBand() {
    const BottleManager* conveyor = BottleManager::Instance.get();
    if (!conveyor || !fillImage) return;
    const float top = conveyor->GetRelativeBottleSize();
    const float bottom = top - relativeFillImageSize;
    auto moveTo = [&](platform::Image* image) {
        platform::RectTransform* rect = image->rectTransform();
        return platform::ui::AnchorsTo(rect, platform::Vec2(rect->anchorMin().x, bottom),
                                       platform::Vec2(rect->anchorMax().x, top),
                                       RelocateFillCorrectTime);
    };
    platform::tween::Sequence placing = platform::tween::NewSequence();
    placing.Append(moveTo(fillImage.get()));
    if (fillCount <= 0 && fillPointer) placing.Join(moveTo(fillPointer.get()));
    placing.SetLink(this);
    ++fillCount;
    if (fillPointer) fillPointer->gameObject()->SetActive(false);
}
