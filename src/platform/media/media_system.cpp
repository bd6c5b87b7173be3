/*
 * Drives all media components from one runtime system. Its input hook advances the clock, and its
 * late-update hook steps the active components and then ends the audio backend's frame. The hooks
 * and clock() share one State, held inside S() and built on first use. A reset puts the clock and
 * listener settings back but leaves the registered flag set, so a later Ensure() does not install
 * the hooks twice.
 */
#include "platform/media/media_system.h"

#include "platform/media/animator.h"
#include "platform/media/audio_backend.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/media/video_player.h"
#include "platform/runtime.h"
#include "platform/time.h"

namespace platform {
namespace {
struct State {
    bool registered = false;
    double clock = 0;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

double MediaSystem::clock() {
    return S().clock;
}

void MediaSystem::Ensure() {
    State& s = S();
    if (s.registered) return;
    s.registered = true;
    Runtime::Systems sys;
    sys.order = SystemOrder::Media;
    sys.input = [] { S().clock += Time::unscaledDeltaTime(); };
    sys.lateUpdate = [] {
        const float dt = Time::deltaTime();
        const float unscaled = Time::unscaledDeltaTime();
        // Read once, so each audio source in this pass is stepped with the same absolute time
        // rather than a delta.
        const double now = S().clock;
        LiveList<Animator>::Get().ForEach([dt](Animator& a) {
            if (a.isActiveAndEnabled()) a.Step(dt);
        });
        LiveList<ParticleSystem>::Get().ForEach([dt](ParticleSystem& p) {
            if (p.isActiveAndEnabled()) p.Step(dt);
        });
        LiveList<AudioSource>::Get().ForEach([now](AudioSource& a) {
            if (a.isActiveAndEnabled()) a.Step(now);
        });
        LiveList<VideoPlayer>::Get().ForEach([dt, unscaled](VideoPlayer& v) {
            if (v.isActiveAndEnabled()) v.Step(dt, unscaled);
        });
        Audio::backend().EndFrame();
    };
    sys.reset = [] {
        S().clock = 0;
        AudioListener::volume = 1.0f;
        AudioListener::pause = false;
        Audio::SetBackend(nullptr);
    };
    Runtime::InstallSystem(std::move(sys));
}

}  // namespace platform
