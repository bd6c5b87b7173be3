/*
 * Turns hold events into a pour cycle: a hold starts growth, frame updates widen the pipe in x and
 * z, release starts a timed shrink, and a routine waits for the remaining drops before announcing
 * the end. The flags carry the stage between these callbacks, and a new pour is refused until
 * isDecreasing clears. The size stored at release sets the shrink time and goes out with the
 * closing event.
 */
#include "minigames/milk/grow_when_holding.h"

#include <charconv>
#include <string>

#include "core/level/level_manager.h"
#include "input/hold_detector.h"
#include "minigames/milk/bottle_manager.h"
#include "minigames/milk/pipe_vfx_controller.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/time.h"
#include "platform/tween/tween.h"

namespace {
// No conveyor in the scene counts as a bottle standing ready.
bool ConveyorReady() {
    const BottleManager* conveyor = BottleManager::Instance.get();
    return !conveyor || conveyor->newBottleReady;
}

void LogNumber(float value) {
    char text[32];
    auto end = platform::ToChars(text, text + sizeof text, value).ptr;
    platform::Log::Info(std::string_view(text, static_cast<size_t>(end - text)));
}
}  // namespace

void FTM_GrowWhenHolding::OnCreate() {
    initialSize = transform().localScale().x;
    fillVFX = GetComponent<FTM_PipeVFXController>();
    // Heard until first disabled.
    SubscribeUntilDisable(HoldDetector::OnHoldStarted, &FTM_GrowWhenHolding::StartPour);
    SubscribeUntilDisable(HoldDetector::OnHoldRealeased, &FTM_GrowWhenHolding::EndPour);
}

float FTM_GrowWhenHolding::GetRelativeSize() const {
    // With rest 1 and maximum 3, a release at 2 gives (2 - 1) / (3 - 1) = 0.5; maxGrow must differ
    // from initialSize.
    return (sizeWhenHoldRealeased - initialSize) / (maxGrow - initialSize);
}

void FTM_GrowWhenHolding::StartPour() {
    if (isDecreasing || !ConveyorReady()) return;
    isGrowing = true;
    OnStartFill.Raise(growFactor);
    LogNumber(growFactor);
}

void FTM_GrowWhenHolding::OnUpdate() {
    if (!isGrowing) return;
    const LevelManager* level = LevelManager::Instance.get();
    if (!level || !level->IsLevelStarted()) return;
    platform::Vec3 s = transform().localScale();
    // Tested before the step, so the last step can end slightly above maxGrow.
    if (s.x >= maxGrow) return;
    const float step = growFactor * platform::Time::deltaTime();
    s.x += step;
    s.z += step;
    transform().SetLocalScale(s);
    hasGrow = true;
}

void FTM_GrowWhenHolding::EndPour() {
    if (!ConveyorReady() || !hasGrow) return;
    sizeWhenHoldRealeased = transform().localScale().x;
    isGrowing = false;
    isDecreasing = true;
    const float relative = GetRelativeSize();
    // A smaller pour shrinks in proportionally less time: 0.5 takes 1 of the default 2 seconds.
    platform::tween::Scale(gameObject(), platform::Vec3(1), decreaseTime * relative)
        .SetLink(this)
        .OnComplete([this] { FinishShrinking(); });
    if (fillVFX) fillVFX->PlayFillVFX();
    OnStartDecrease.Raise();
    OnStartDecreaseWithSize.Raise(relative);
}

void FTM_GrowWhenHolding::FinishShrinking() {
    if (fillVFX) fillVFX->StopFillVFX();
    hasGrow = false;
    StartRoutine(MilkVFXStopping());
}

platform::Routine FTM_GrowWhenHolding::MilkVFXStopping() {
    while (fillVFX && fillVFX->GetParticleCount() > 0) co_await platform::NextFrame{};
    // Cleared before the event, so StartPour no longer refuses on this flag when listeners run.
    isDecreasing = false;
    OnFinishedDecrease.Raise(sizeWhenHoldRealeased);
}
