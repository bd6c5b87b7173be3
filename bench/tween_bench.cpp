// Update cost of 200 running tweens (position, rotation, scale, a plain float and sequences, all
// looping so the load stays constant) and the heap allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/runtime.h"
#include "platform/tween/tween.h"
#include "support/alloc_counter.h"

namespace {
using namespace platform;
namespace tw = platform::tween;
constexpr float kFrame = 1.0f / 60.0f;

float g_values[20];

// 180 single tweens and 10 sequences of two: 200 tweens, every one moving each frame.
void MakeScene() {
    Runtime::Reset();
    for (int i = 0; i < 200; ++i) {
        SceneObject* o = Runtime::Get().CreateObject("T" + std::to_string(i));
        float d = 0.5f + 0.01f * static_cast<float>(i);
        if (i < 60) {
            tw::MoveY(o, 3.0f, d).SetLoops(-1, tw::LoopType::Yoyo);
        } else if (i < 100) {
            tw::LocalRotate(o, Vec3(0, 360, 0), d, tw::RotateMode::FastBeyond360)
                .SetEase(tw::Ease::Linear)
                .SetLoops(-1);
        } else if (i < 140) {
            tw::Scale(o, 2.0f, d).SetEase(tw::Ease::OutBack).SetLoops(-1, tw::LoopType::Yoyo);
        } else if (i < 160) {
            float* v = &g_values[i - 140];
            tw::To<float>(
                o, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, d)
                .SetLoops(-1, tw::LoopType::Yoyo)
                .OnUpdate([] {});
        } else if (i < 180) {
            tw::LocalMove(o, Vec3(1, 2, 3), d).SetLoops(-1, tw::LoopType::Yoyo);
        } else {
            tw::NewSequence()
                .Append(tw::MoveX(o, 2.0f, d))
                .Append(tw::Scale(o, 0.5f, d))
                .SetLoops(-1, tw::LoopType::Restart)
                .OnStepComplete([] {});
            ++i;  // the sequence holds two tweens
        }
    }
    for (int i = 0; i < 120; ++i) Runtime::Get().Frame(kFrame);  // past the first loop ends
}

void BM_Frame200Tweens(benchmark::State& state) {
    MakeScene();
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) Runtime::Get().Frame(kFrame);
    uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["tweens_active"] = tw::ActiveCount();
    Runtime::Reset();
}
BENCHMARK(BM_Frame200Tweens);

// The tween phase alone.
void BM_TweenPhase200Tweens(benchmark::State& state) {
    MakeScene();
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) tw::Update(kFrame, kFrame);
    uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    Runtime::Reset();
}
BENCHMARK(BM_TweenPhase200Tweens);

// Churn: 200 short tweens made, run to their end and released every iteration (records reused).
void BM_Churn200ShortTweens(benchmark::State& state) {
    Runtime::Reset();
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 200; ++i) objects.push_back(Runtime::Get().CreateObject("C"));
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        for (SceneObject* o : objects) tw::MoveY(o, 1.0f, 0.05f).OnComplete([] {});
        for (int f = 0; f < 4; ++f) Runtime::Get().Frame(kFrame);
    }
    uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_tween"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * 200);
    Runtime::Reset();
}
BENCHMARK(BM_Churn200ShortTweens);

// One warmed-up start-to-end cycle of what a level does on a point: a value tween through member
// functions with a completion callback capturing a few pointers, a sequence with a punch and a
// callback, a delayed call, all run to their end and released. The goal is 0 allocations.
class Gauge : public Component {
  public:
    float value() const { return value_; }
    void SetValue(float v) { value_ = v; }
    int done = 0;

  private:
    float value_ = 0;
};

void StartCycle(SceneObject* o, Gauge* g) {
    int* done = &g->done;
    const float* a = &g_values[0];
    const float* b = &g_values[1];
    tw::To(g, &Gauge::value, &Gauge::SetValue, 1.0f, 0.05f)
        .OnComplete([done, a, b, o] { *done += (a != b && o) ? 1 : 0; })
        .SetLink(g);
    tw::NewSequence()
        .Append(tw::PunchScale(o, Vec3(0.2f), 0.05f, 3, 0.5f))
        .AppendCallback([done] { ++*done; })
        .SetLink(g);
    tw::DelayedCall(
        0.03f, [done, g] { *done += g ? 1 : 0; }, g);
}

void BM_TweenStartCompleteCycle(benchmark::State& state) {
    Runtime::Reset();
    SceneObject* o = Runtime::Get().CreateObject("Gauge");
    Gauge* g = o->AddComponent<Gauge>();
    auto cycle = [&] {
        StartCycle(o, g);
        for (int f = 0; f < 6; ++f) Runtime::Get().Frame(kFrame);
    };
    for (int i = 0; i < 4; ++i) cycle();  // warm-up: the pools and lists reach their size
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) cycle();
    uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_cycle"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    Runtime::Reset();
}
BENCHMARK(BM_TweenStartCompleteCycle);

// A routine started on an event and run to its end (two frames). The goal is 0 allocations.
class Blinker : public Component {
  public:
    platform::Routine Blink(int* count) {
        ++*count;
        co_await platform::NextFrame{};
        ++*count;
    }
    int count = 0;
};

void BM_RoutineStartToEnd(benchmark::State& state) {
    Runtime::Reset();
    SceneObject* o = Runtime::Get().CreateObject("Blinker");
    Blinker* b = o->AddComponent<Blinker>();
    auto cycle = [&] {
        b->StartRoutine(b->Blink(&b->count));
        Runtime::Get().Frame(kFrame);
        Runtime::Get().Frame(kFrame);
    };
    for (int i = 0; i < 4; ++i) cycle();
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) cycle();
    uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_routine"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    Runtime::Reset();
}
BENCHMARK(BM_RoutineStartToEnd);

}  // namespace

BENCHMARK_MAIN();
