/*
 * Holds the clock's two setters: one clamps the scale, so -0.5 is stored as 0; the other rewinds
 * the counters and returns the scale to 1.
 */
#include "platform/time.h"

#include <string>

#include "platform/check.h"
#include "platform/math.h"

namespace platform {

void Time::SetTimeScale(float s) {
    PLATFORM_DEBUG_CHECK(IsFinite(s),
                         "time: SetTimeScale(" + std::to_string(s) + "): not a number");
    timeScale_ = s < 0 ? 0 : s;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = time_ = unscaledTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    inFixed_ = false;
}

}  // namespace platform
