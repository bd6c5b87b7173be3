/*
 * Puts the clock back to zero, at normal speed.
 */
#include "platform/time.h"

namespace platform {

void Time::Reset() {
    delta_ = unscaledDelta_ = time_ = unscaledTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    inFixed_ = false;
}

}  // namespace platform
