// The media system: the one per-frame step of every media component, registered with the
// runtime the first time a media component or the audio device is used. It runs in the runtime's
// late-update phase (after frame hooks, routines, delayed calls and tweens), so whatever the
// game set during the frame (a Play, a volume tween, a moved emitter) is applied in that same
// frame, in this order: animators, particle systems, audio sources, video players.
//
// It also keeps the audio clock: unscaled seconds since the last Runtime::Reset, advanced at the
// start of every frame (double precision, so long sessions do not drift).
#pragma once

namespace platform {

class MediaSystem {
  public:
    // Registers the system once per process (idempotent, cheap).
    static void Ensure();
    // Unscaled seconds of the frame being run.
    static double clock();
};

}  // namespace platform
