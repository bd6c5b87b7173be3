/*
 * Records the part's scale and position at creation, announces the part on its first frame, then
 * moves it by tweens: a hit slides it aside and a level start brings it back.
 */
#include "minigames/scarecrow/scarecrow_part.h"

#include "core/level/ui_manager.h"
#include "platform/random.h"
#include "platform/tween/tweens.h"

namespace {
constexpr float kKnockSeconds = 0.5f;
constexpr float kResetSeconds = 0.5f;
}  // namespace

void ASE_ScarecrowPart::OnCreate() {
    initialScale = transform().localScale();
    initialPos = transform().position();
    SubscribeUntilDisable(UIManager::OnLevelStarted, &ASE_ScarecrowPart::ResetPart);
}

void ASE_ScarecrowPart::OnStart() {
    OnPartCreated.Raise(partType, gameObject());
}

void ASE_ScarecrowPart::WorldPartHitAnim() {
    // With xMovement 10, a draw of 0.7 goes to x = 10 and one of exactly 0.5 to -10.
    const float x = platform::Random::Value() > 0.5f ? xMovement : -xMovement;
    platform::tween::MoveX(gameObject(), x, kKnockSeconds).SetLink(this);
}

void ASE_ScarecrowPart::ResetPart() {
    // A knock still under way would fight the way back.
    platform::tween::KillTweens(gameObject());
    // The scale is back at once; only the position takes kResetSeconds.
    transform().SetLocalScale(initialScale);
    platform::tween::Move(gameObject(), initialPos, kResetSeconds).SetLink(this);
}
