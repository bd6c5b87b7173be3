// The standard ease curves of the tween library, and the one game-wide default ease that every
// new tween takes unless it sets its own (OutQuad until changed; Runtime::Reset restores it).
// Every curve maps t in [0, 1] to a progress value with f(0) = 0 and f(1) = 1 exactly; Back and
// Elastic overshoot outside [0, 1] on the way.
#pragma once
#include <cstdint>

namespace platform::tween {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Count  // not an ease: the number of them
};

// Overshoot of the Back curves (how far they pull back or shoot past).
constexpr float kDefaultOvershoot = 1.70158f;

// Progress at t (clamped to [0, 1]) along the curve. `overshoot` only affects the Back curves.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
const char* EaseName(Ease ease);

Ease DefaultEase();
void SetDefaultEase(Ease ease);

}  // namespace platform::tween
