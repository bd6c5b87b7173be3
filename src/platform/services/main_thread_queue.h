// Hands work from service threads to the game thread. Any thread may Post; the game thread runs
// what was posted, in posting order, once per frame in the input phase (or at DrainNow). Work
// posted while a drain runs waits for the next one. Runtime::Reset drops whatever is still
// waiting.
//
// Lockstep (headless and scripted runs): each drain first waits until every service thread has
// handed over the jobs it was given, so a notification requested in one frame reaches the game at
// the start of the next one however busy the machine is, and a script with a seed fixes the
// transcript. Services also take their timestamps from the game's clock then.
#pragma once
#include <functional>

namespace platform {

class MainThreadQueue {
  public:
    // Any thread.
    static void Post(std::function<void()> work);
    static int pending();

    // Game thread: runs everything posted before the call.
    static void DrainNow();
    // Game thread: makes sure the runtime drains the queue every frame (idempotent). Services
    // call it from their game-thread entry points; Post never registers anything itself.
    static void Install();

    // Game thread, before the first frame.
    static void SetLockstep(bool on);
    static bool lockstep();
};

}  // namespace platform
