// Cost of one steady-state frame of the runtime: 5,000 objects with an every-frame component
// each, 200 running tweens and 50 routines; and the heap allocations made per frame.
#include <benchmark/benchmark.h>

#include "platform/routine.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "platform/tween/tween.h"
#include "support/frame_loop.h"

using namespace platform;

namespace {
class Spinner : public Component {
  public:
    float angle = 0;

  protected:
    void OnUpdate() override {
        angle += 90.0f * Time::deltaTime();
        if (angle > 360.0f) angle -= 360.0f;
    }
};

class Ticker : public Component {
  public:
    int ticks = 0;
    Routine Run() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
            co_await WaitSeconds{0.05f};
        }
    }
};

void BuildScene() {
    Runtime::Reset();
    Runtime& rt = Runtime::Get();
    BuildScope scope;
    for (int i = 0; i < 5000; ++i) rt.CreateObject("Obj")->AddComponent<Spinner>();
}

void StartTweensAndRoutines() {
    Runtime& rt = Runtime::Get();
    int n = 0;
    for (SceneObject* o : rt.roots()) {
        if (n < 200) {
            tween::Move(o, Vec3(0, 10, 0), 2.0f).SetLoops(-1, tween::LoopType::Yoyo);
        } else if (n < 250) {
            auto* t = o->AddComponent<Ticker>();
            t->StartRoutine(t->Run());
        } else {
            break;
        }
        ++n;
    }
}
}  // namespace

static void BM_Frame(benchmark::State& state) {
    BuildScene();
    StartTweensAndRoutines();
    bench::TimeFrames(state, 1.0f / 60, 120);  // warm up to steady state first
    state.counters["objects"] = 5000;
    Runtime::Reset();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
