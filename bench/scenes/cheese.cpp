// SCE_Level3, Mix the Cheese, while the player swirls: a finger circling the screen centre a third
// of the screen width out at one turn a second for 1.75 s (the mold is correct when it lifts),
// then up for 2.75 s while the wheel grows and the next mold rides in, over and over.
//   BM_MixTheCheeseLevel: every frame of that play, judgements and changes of mold included.
//   BM_MixTheCheeseSwirling: only the frames in the middle of a swirl (the finger moving, the
//   machine turning, the cheese rising); the others run untimed and uncounted.
#include <cmath>

#include "platform/input.h"
#include "platform/screen.h"
#include "scene_bench_support.h"

namespace {

constexpr int64_t kCycle = 270;     // frames per mold
constexpr int64_t kLift = 105;      // the frame of the cycle the finger lifts on
constexpr int64_t kFirstMold = 90;  // frames until the first mold has stopped at the stand

const bench::LevelToOpen kLevel{"SCE_Level3", "Cheese", 0, 1};

// The finger of frame `frame`; returns true while the finger circles (after its first move).
bool Drive(int64_t frame) {
    using platform::Input;
    if (frame < kFirstMold) return false;
    const int64_t t = (frame - kFirstMold) % kCycle;
    const float w = static_cast<float>(platform::Screen::width());
    const float h = static_cast<float>(platform::Screen::height());
    const float a = 1.5707963f - 6.2831853f * static_cast<float>(t) / 60.0f;
    const platform::Vec2 p(w / 2 + w / 3 * std::cos(a), h / 2 + w / 3 * std::sin(a));
    if (t == 0) Input::Down(0, p);
    if (t > 0 && t < kLift) Input::Move(0, p);
    if (t == kLift) Input::Up(0);
    return t > 2 && t < kLift;
}

void BM_MixTheCheeseLevel(benchmark::State& state) {
    bench::TimeLevelFrames(
        state, kLevel, [](int64_t frame) { Drive(frame); }, kFirstMold);
}
BENCHMARK(BM_MixTheCheeseLevel);

void BM_MixTheCheeseSwirling(benchmark::State& state) {
    using namespace platform;
    const Log::Sink previous = Log::SetSink([](LogLevel, const std::string&) {});
    constexpr float kFrame = 1.0f / 60.0f;
    if (!bench::OpenLevel(kLevel, state)) {
        Log::SetSink(previous);
        return;
    }
    // One whole mold first, so the level's first-time work is behind it.
    int64_t frame = 0;
    for (; frame < kFirstMold + kCycle; ++frame) {
        Drive(frame);
        Runtime::Get().Frame(kFrame);
    }
    uint64_t allocs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // Untimed: the frames between swirls, and reopening a finished level.
        state.PauseTiming();
        for (;;) {
            if (!LevelManager::Instance || !LevelManager::Instance->IsLevelStarted()) {
                if (!bench::OpenLevel(kLevel, state)) break;
                frame = 0;
            }
            if (Drive(frame)) break;
            Runtime::Get().Frame(kFrame);
            ++frame;
        }
        state.ResumeTiming();
        const uint64_t before = bench::AllocationCount();
        Runtime::Get().Frame(kFrame);
        allocs += bench::AllocationCount() - before;
        ++frames;
        ++frame;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0);
    Runtime::Reset();
    AdNetwork::Use(nullptr);
    Log::SetSink(previous);
}
BENCHMARK(BM_MixTheCheeseSwirling);

}  // namespace
