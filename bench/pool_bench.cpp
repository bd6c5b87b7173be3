// Cost of the object pools' hot calls on a pool of 200 copies, and of every gesture detector's
// per-frame work in a level-sized scene (50 solid boxes, a canvas of 10 buttons away from the
// finger), with the heap allocations per call once warmed up. Detectors are called directly on
// the touches of one frame, so the figures are their own work, without the rest of the frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "input/drag_drop_detector.h"
#include "input/hold_detector.h"
#include "input/swipe_detector.h"
#include "input/swirl_detector.h"
#include "input/tap_detector.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/ui/ui_builders.h"
#include "shared/object_pooling.h"
#include "support/alloc_counter.h"

namespace {
using namespace platform;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPoolSize = 200;

// Allocations per iteration, from a count taken after the warm-up.
class AllocMeter {
  public:
    AllocMeter() : start_(bench::AllocationCount()) {}
    void Report(benchmark::State& state) const {
        const double n = static_cast<double>(state.iterations());
        state.counters["allocs_per_call"] = benchmark::Counter(
            n > 0 ? static_cast<double>(bench::AllocationCount() - start_) / n : 0);
    }

  private:
    uint64_t start_;
};

Template Tile() {
    return {"Tile", [](SceneObject* parent) {
                SceneObject* o = Runtime::Get().CreateObject("Tile", parent);
                Runtime::Get().CreateObject("Mesh", o);
                return o;
            }};
}

// A fresh runtime with a 200-copy pool whose first `inUse` copies are shown.
ObjectPooling* MakePool(int inUse) {
    Runtime::Reset();
    Random::Seed(7);
    ObjectPooling* pool;
    {
        BuildScope scope;
        pool = Runtime::Get().CreateObject("Pool")->AddComponent<ObjectPooling>();
        pool->ObjectPrefab = Tile();
        pool->amountToPool = kPoolSize;
    }
    for (int i = 0; i < inUse; ++i) pool->Objects()[static_cast<size_t>(i)]->SetActive(true);
    return pool;
}

// GetObject with 200, 100, 10 or 1 free copies (the in-use ones first).
void BM_PoolGetObject(benchmark::State& state) {
    const int free = static_cast<int>(state.range(0));
    ObjectPooling* pool = MakePool(kPoolSize - free);
    for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(pool->GetObject());
    AllocMeter meter;
    for (auto _ : state) benchmark::DoNotOptimize(pool->GetObject());
    meter.Report(state);
    Runtime::Reset();
}
BENCHMARK(BM_PoolGetObject)->Arg(200)->Arg(100)->Arg(10)->Arg(1);

// Showing the last copy again (the part of the next two figures that is not the pool's).
void BM_PoolShowOnly(benchmark::State& state) {
    ObjectPooling* pool = MakePool(0);
    SceneObject* last = pool->Objects().back().get();
    AllocMeter meter;
    for (auto _ : state) {
        last->SetActive(true);
        last->SetActive(false);
    }
    meter.Report(state);
    Runtime::Reset();
}
BENCHMARK(BM_PoolShowOnly);

// ReturnObject of the last copy (a walk over all 200), after showing it again.
void BM_PoolReturnObject(benchmark::State& state) {
    ObjectPooling* pool = MakePool(0);
    SceneObject* last = pool->Objects().back().get();
    AllocMeter meter;
    for (auto _ : state) {
        last->SetActive(true);
        pool->ReturnObject(last);
    }
    meter.Report(state);
    Runtime::Reset();
}
BENCHMARK(BM_PoolReturnObject);

// ReturnObject of an object that is not in the pool: the whole walk, nothing done.
void BM_PoolReturnForeignObject(benchmark::State& state) {
    ObjectPooling* pool = MakePool(0);
    SceneObject* stranger = Runtime::Get().CreateObject("Stranger");
    AllocMeter meter;
    for (auto _ : state) pool->ReturnObject(stranger);
    meter.Report(state);
    Runtime::Reset();
}
BENCHMARK(BM_PoolReturnForeignObject);

// ReturnAllObjects with `inUse` copies shown again before each call (0: a walk that finds none).
void BM_PoolReturnAllObjects(benchmark::State& state) {
    const int inUse = static_cast<int>(state.range(0));
    ObjectPooling* pool = MakePool(0);
    std::vector<SceneObject*> shown;
    for (int i = 0; i < inUse; ++i) shown.push_back(pool->Objects()[static_cast<size_t>(i)].get());
    AllocMeter meter;
    for (auto _ : state) {
        for (SceneObject* o : shown) o->SetActive(true);
        pool->ReturnAllObjects();
    }
    meter.Report(state);
    Runtime::Reset();
}
BENCHMARK(BM_PoolReturnAllObjects)->Arg(0)->Arg(100)->Arg(200);

// --- Detectors ---------------------------------------------------------------------------------

// Each detector's frame hook, callable from here.
struct Tap : TapDetector {
    using TapDetector::OnUpdate;
};
struct Swipe : SwipeDetector {
    using SwipeDetector::OnUpdate;
};
struct Hold : HoldDetector {
    using HoldDetector::OnUpdate;
};
struct Swirl : SwirlDetector {
    using SwirlDetector::OnUpdate;
};
struct Drag : DragDropDetector {
    using DragDropDetector::OnUpdate;
};

struct Counter {
    int64_t n = 0;
    void Hit() { ++n; }
    void Object(SceneObject*) { ++n; }
    void Swiped(SwipeData) { ++n; }
    void Dragged(SceneObject*, DragDropDetector*) { ++n; }
};
Counter g_counter;

// Camera at the origin looking along +z; 50 boxes on a grid 10 units away; a canvas of 10
// buttons along the top edge; a running level. Returns the screen point of the middle box.
Vec2 MakeWorld() {
    Runtime::Reset();
    // The level state warns that no objective is being played; keep the table readable.
    Log::SetSink([](LogLevel, const std::string&) {});
    Random::Seed(7);
    Runtime& rt = Runtime::Get();
    SceneObject* cam = rt.CreateObject("Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    for (int i = 0; i < 50; ++i) {
        SceneObject* o = rt.CreateObject("Box" + std::to_string(i));
        o->transform().SetPosition(
            {static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 2.0f, 10});
        o->AddComponent<BoxCollider>(Vec3(0), Vec3(0.8f));
    }
    Canvas* canvas = ui::MakeCanvas("Canvas");
    for (int i = 0; i < 10; ++i)
        ui::MakeButton(canvas, "Button" + std::to_string(i), {}, ui::kTop, ui::kTop,
                       {static_cast<float>(i - 5) * 100, -60}, {90, 90}, "B");
    rt.CreateObject("Level")->AddComponent<LevelManager>();
    UIManager::OnLevelStarted.Raise();
    return Vec2(Camera::main()->WorldToScreenPoint({0.5f, 0, 10}));
}

// Puts the touches of one frame in place: finger 0 (and 1 when `twoFingers`) in `phase`.
void SetPhase(TouchPhase phase, Vec2 at, bool twoFingers = false) {
    Input::Reset();
    Runtime& rt = Runtime::Get();
    const int fingers = twoFingers ? 2 : 1;
    for (int f = 0; f < fingers; ++f) Input::Down(f, at + Vec2(40 * f, 0));
    rt.Frame(kFrame);
    if (phase == TouchPhase::Began) return;
    for (int f = 0; f < fingers; ++f) {
        if (phase == TouchPhase::Moved) Input::Move(f, at + Vec2(40 * f, 30));
        if (phase == TouchPhase::Ended) Input::Up(f);
    }
    rt.Frame(kFrame);
}

template <class D>
D* AddDetector() {
    return Runtime::Get().CreateObject("Detector")->AddComponent<D>();
}

// Warm-up calls, then the measured ones.
template <class F>
void Measure(benchmark::State& state, F&& call) {
    for (int i = 0; i < 100; ++i) call();
    AllocMeter meter;
    for (auto _ : state) call();
    meter.Report(state);
    Runtime::Reset();
}

// Touch-down over a box: the widget tests and a physics ray.
void BM_TapDetectorTouchDown(benchmark::State& state) {
    Vec2 box = MakeWorld();
    Tap* tap = AddDetector<Tap>();
    SetPhase(TouchPhase::Began, box);
    Measure(state, [&] { tap->OnUpdate(); });
}
BENCHMARK(BM_TapDetectorTouchDown);

// Lift over the object it went down on: the widget tests, a physics ray and OnTap.
void BM_TapDetectorTap(benchmark::State& state) {
    Vec2 box = MakeWorld();
    Tap* tap = AddDetector<Tap>();
    TapDetector::OnTap.Subscribe(&g_counter, &Counter::Object);
    SetPhase(TouchPhase::Began, box);
    SceneObject* target = tap->objectTapped.get();
    SetPhase(TouchPhase::Ended, box);
    Measure(state, [&] {
        tap->objectTapped = target;
        tap->OnUpdate();
    });
    TapDetector::OnTap.Clear();
}
BENCHMARK(BM_TapDetectorTap);

// Two fingers moving with swipes recognised while moving: a swipe raised on every call.
void BM_SwipeDetectorWhileMoving(benchmark::State& state) {
    Vec2 box = MakeWorld();
    Swipe* swipe = AddDetector<Swipe>();
    swipe->detectSwipeOnlyAfterRelease = false;
    SwipeDetector::OnSwipe.Subscribe(&g_counter, &Counter::Swiped);
    SetPhase(TouchPhase::Moved, box, true);
    Measure(state, [&] {
        swipe->fingerReleasePos = Vec2(0);
        swipe->OnUpdate();
    });
    SwipeDetector::OnSwipe.Clear();
}
BENCHMARK(BM_SwipeDetectorWhileMoving);

// Touch-down while the level runs: the level check, the UI filter and OnHoldStarted.
void BM_HoldDetectorTouchDown(benchmark::State& state) {
    Vec2 box = MakeWorld();
    Hold* hold = AddDetector<Hold>();
    HoldDetector::OnHoldStarted.Subscribe(&g_counter, &Counter::Hit);
    SetPhase(TouchPhase::Began, box);
    Measure(state, [&] { hold->OnUpdate(); });
    HoldDetector::OnHoldStarted.Clear();
    UIManager::OnLevelStarted.Clear();
}
BENCHMARK(BM_HoldDetectorTouchDown);

// Two fingers circling: the UI filter per finger and the swirl bookkeeping.
void BM_SwirlDetectorCircling(benchmark::State& state) {
    Vec2 box = MakeWorld();
    Swirl* swirl = AddDetector<Swirl>();
    SetPhase(TouchPhase::Moved, box, true);
    Measure(state, [&] { swirl->OnUpdate(); });
    UIManager::OnLevelStarted.Clear();
}
BENCHMARK(BM_SwirlDetectorCircling);

// Touch-down on a box: a physics ray and OnStartDrag.
void BM_DragDropDetectorTouchDown(benchmark::State& state) {
    Vec2 box = MakeWorld();
    Drag* drag = AddDetector<Drag>();
    DragDropDetector::OnStartDrag.Subscribe(&g_counter, &Counter::Dragged);
    SetPhase(TouchPhase::Began, box);
    Measure(state, [&] { drag->OnUpdate(); });
    DragDropDetector::OnStartDrag.Clear();
    UIManager::OnLevelStarted.Clear();
}
BENCHMARK(BM_DragDropDetectorTouchDown);

}  // namespace

BENCHMARK_MAIN();
