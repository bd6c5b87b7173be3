// The steady-state frame loop the runtime benchmarks share: warm up, time one Runtime::Frame per
// iteration, and report the heap allocations per frame as a counter.
#pragma once
#include <benchmark/benchmark.h>

#include <string>

#include "platform/runtime.h"
#include "support/alloc_counter.h"

namespace bench {

inline void TimeFrames(benchmark::State& state, float dt, int warmupFrames,
                       const std::string& counter = "allocs_per_frame") {
    for (int i = 0; i < warmupFrames; ++i) platform::Runtime::Get().Frame(dt);
    uint64_t allocsBefore = AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        platform::Runtime::Get().Frame(dt);
        ++frames;
    }
    uint64_t allocs = AllocationCount() - allocsBefore;
    state.counters[counter] =
        benchmark::Counter(frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0);
}

}  // namespace bench
