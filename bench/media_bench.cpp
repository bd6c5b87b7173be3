// Cost of one steady-state frame of the media step: 200 looping particle emitters (about 50 live
// particles each, one in four in world space), 64 audio sources (looping music beds plus
// one-shots fired every few frames), 20 animators on a looping keyframed state and 10 video
// players; and the heap allocations made per frame, which should be zero once warmed up.
#include <benchmark/benchmark.h>

#include "platform/media/animator.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/media/synth.h"
#include "platform/media/video_player.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "support/frame_loop.h"

using namespace platform;

namespace {
class OneShotFirer : public Component {
  public:
    AudioSource* source = nullptr;
    AudioClipHandle clip;

  protected:
    void OnUpdate() override {
        if (Time::frameCount() % 7 == 0) source->PlayOneShot(clip, 0.5f);
    }
};

void BuildScene() {
    Runtime::Reset();
    Random::Seed(1);
    Runtime& rt = Runtime::Get();
    AudioClipHandle bed =
        AudioClips::Add(SynthBuffer().Noise(0, 2.0f, 0.3f, {}, 400).ToClip("Bed"));
    AudioClipHandle ding = AudioClips::Add(SynthBuffer().Tone(0, 0.2f, 880).ToClip("Ding"));
    VideoClip promo;
    promo.name = "Promo";
    promo.frameRate = 12;
    promo.frames = {1, 2, 3, 4, 5, 6};
    VideoClipHandle video = VideoClips::Add(promo);

    BuildScope scope;
    for (int i = 0; i < 200; ++i) {
        auto* ps = rt.CreateObject("Fx")->AddComponent<ParticleSystem>();
        ps->emission.rateOverTime = 40;
        ps->emission.bursts = {{0.0f, 10}};
        ps->main.duration = 1.0f;
        ps->main.startLifetime = MinMaxFloat(1.0f, 1.5f);
        ps->main.gravityModifier = 0.5f;
        ps->shape.shapeType = static_cast<ParticleShapeType>(i % 6);
        if (i % 4 == 0) ps->main.simulationSpace = ParticleSimulationSpace::World;
    }
    for (int i = 0; i < 64; ++i) {
        SceneObject* o = rt.CreateObject("Speaker");
        auto* s = o->AddComponent<AudioSource>();
        s->clip = bed;
        s->loop = true;
        s->volume = 0.5f;
        auto* f = o->AddComponent<OneShotFirer>();
        f->source = s;
        f->clip = ding;
    }
    for (int i = 0; i < 20; ++i) {
        auto* a = rt.CreateObject("Hand")->AddComponent<Animator>();
        AnimatorState bob{"Bob", 1.0f, true, {}, {}};
        bob.tracks.push_back({"",
                              AnimatedProperty::LocalPosition,
                              {{0, Vec3(0)}, {0.5f, Vec3(0, 1, 0)}, {1.0f, Vec3(0)}}});
        a->AddState(bob);
    }
    for (int i = 0; i < 10; ++i) {
        auto* v = rt.CreateObject("Screen")->AddComponent<VideoPlayer>();
        v->clip = video;
        v->isLooping = true;
    }
}
}  // namespace

static void BM_MediaFrame(benchmark::State& state) {
    BuildScene();
    bench::TimeFrames(state, 1.0f / 60, 300);  // warm up to steady state first
    int particles = 0;
    ParticleSystem::All().ForEach([&](ParticleSystem& ps) { particles += ps.particleCount(); });
    state.counters["particles"] = particles;
    Runtime::Reset();
}
BENCHMARK(BM_MediaFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
