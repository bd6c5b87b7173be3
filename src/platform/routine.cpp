/*
 * Records on the coroutine's promise what it waits for and since which frame, so that the
 * runtime's routine phase can tell when to resume it; the frame number makes even a zero-second
 * wait last until a later frame.
 */
#include "platform/routine.h"

#include "platform/time.h"

namespace platform {

void NextFrame::await_suspend(Routine::handle_type h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Frame;
    p.frame = Time::frameCount();
}

void WaitSeconds::await_suspend(Routine::handle_type h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Scaled;
    p.frame = Time::frameCount();
    p.until = static_cast<double>(Time::time()) + seconds;
}

void WaitRealtime::await_suspend(Routine::handle_type h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Unscaled;
    p.frame = Time::frameCount();
    p.until = static_cast<double>(Time::unscaledTime()) + seconds;
}

}  // namespace platform
