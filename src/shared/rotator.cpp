#include "shared/rotator.h"

#include "platform/tween/tweens.h"
#include "shared/player_choices.h"

void Rotator::OnStart() {
    // A spin for show only: with reduced motion the object stands still.
    if (PlayerChoices::ReducedMotion()) return;
    // The tween targets the object, so it runs for as long as the object lives.
    platform::tween::LocalRotate(gameObject(), rot, time,
                                 platform::tween::RotateMode::FastBeyond360)
        .SetEase(platform::tween::Ease::Linear)
        .SetLoops(-1, platform::tween::LoopType::Restart);
}
