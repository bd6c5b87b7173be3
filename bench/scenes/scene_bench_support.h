// The scene benchmark's shared set-up: a level scene opened the way the farm opens it (a data
// folder of the benchmark's own, the objective being played, the scene loaded, the play button
// tapped through the automation runner), then the steady frame loop. Each scene's file gives a
// driver that feeds the touches of one frame; when the level ends, the loop reopens it with the
// timer paused and leaves that work out of the allocation count.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/build_list.h"
#include "core/coins/coin_balance.h"
#include "core/level/level_manager.h"
#include "core/level/level_setup.h"
#include "core/level/ui_manager.h"
#include "core/save/game_progress.h"
#include "core/save/persistent_data.h"
#include "platform/automation/runner.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/services/fake_ads.h"
#include "services/ads/ad_manager.h"
#include "support/alloc_counter.h"

namespace bench {

struct LevelToOpen {
    std::string scene;         // "SCE_Level2"
    std::string objective;     // the objective being played, e.g. "Milk"
    int completedRuns = 0;     // runs of it behind the player (they scale the difficulty)
    int deliveryLevelPos = 1;  // the objective's delivery position
};

// Opens the level and taps its play button; false (with a message in the state) when it fails.
inline bool OpenLevel(const LevelToOpen& level, benchmark::State& state) {
    using namespace platform;
    Runtime::Reset();
    Random::Seed(7);
    const auto dir = std::filesystem::temp_directory_path() / ("farmstead-bench-" + level.scene);
    std::filesystem::remove_all(dir);
    DataFolder::SetPath(dir.string());
    Prefs::Reload();
    AdNetwork::Use(std::make_shared<FakeAdNetwork>());  // no ad ever loads: no interstitial

    level_test::PlayObjective(level.objective, 0, 2, level.completedRuns, level.deliveryLevelPos);

    content::RegisterScenes();
    if (!Runtime::Get().LoadSceneNow(level.scene)) {
        state.SkipWithError(("cannot load " + level.scene).c_str());
        return false;
    }
    automation::Runner runner;
    const std::string error = runner.Execute({0, "tap", {"PlayButton"}});
    if (!error.empty() || !LevelManager::Instance || !LevelManager::Instance->IsLevelStarted()) {
        state.SkipWithError(
            ("the play button did not start " + level.scene + ": " + error).c_str());
        return false;
    }
    return true;
}

// Feeds the touches of frame `frame` (counted from the level's start) through platform::Input.
using FrameDriver = std::function<void(int64_t frame)>;

// Times one Runtime::Frame per iteration while `drive` plays, after `warmupFrames` frames, and
// reports heap allocations per frame (reopening a finished level and warming it up again are
// left out of both). With FARMSTEAD_TRACE_ALLOCS=1 it prints the stack of each allocation a timed
// frame makes (standard error).
inline void TimeLevelFrames(benchmark::State& state, const LevelToOpen& level,
                            const FrameDriver& drive, int warmupFrames = 120) {
    using namespace platform;
    const Log::Sink previous = Log::SetSink([](LogLevel, const std::string&) {});
    constexpr float kFrame = 1.0f / 60.0f;
    if (!OpenLevel(level, state)) {
        Log::SetSink(previous);
        return;
    }
    int64_t frame = 0;
    for (; frame < warmupFrames; ++frame) {
        drive(frame);
        Runtime::Get().Frame(kFrame);
    }
    uint64_t allocs = 0;
    int64_t frames = 0;
    const bool trace = std::getenv("FARMSTEAD_TRACE_ALLOCS") != nullptr;
    for (auto _ : state) {
        if (!LevelManager::Instance || !LevelManager::Instance->IsLevelStarted()) {
            state.PauseTiming();
            if (!OpenLevel(level, state)) break;
            for (frame = 0; frame < warmupFrames; ++frame) {
                drive(frame);
                Runtime::Get().Frame(kFrame);
            }
            state.ResumeTiming();
        }
        const uint64_t before = AllocationCount();
        const LevelManager* playing = LevelManager::Instance.get();
        TraceAllocations(trace);
        drive(frame++);
        Runtime::Get().Frame(kFrame);
        TraceAllocations(false);
        // The frame that ends the level (panels, a scene load) is not a steady frame.
        if (LevelManager::Instance.get() != playing || !playing->IsLevelStarted()) continue;
        allocs += AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0);
    Runtime::Reset();
    AdNetwork::Use(nullptr);
    Log::SetSink(previous);
}

}  // namespace bench
