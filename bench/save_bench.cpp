// Save encode and decode in memory (records to bytes, bytes to records) of three saves: a small
// one (two buildings without objectives, 1.5 KB), the typical one (the fresh farm: the
// game's six buildings and two vehicles, 2.5 KB) and a large one (50 buildings of 5 objectives,
// 10 vehicles, 20 KB). Each case reports the bytes and the heap allocations per call.
// scripts/bench_save.sh runs the reference runtime's formatter on the same graphs and prints the
// ratios.
#include <benchmark/benchmark.h>

#include "../tests/peer/save_graphs.h"
#include "core/save/save_graph.h"
#include "support/alloc_counter.h"

namespace {

void Write(benchmark::State& state, const char* graph) {
    auto data = save_graphs::Build(graph);
    std::vector<uint8_t> bytes;
    bytes.reserve(64 * 1024);
    uint64_t allocations = 0;
    for (auto _ : state) {
        bytes.clear();
        uint64_t before = bench::AllocationCount();
        savefile::Encode(*data, bytes, nullptr);
        allocations += bench::AllocationCount() - before;
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["allocs"] = static_cast<double>(allocations) / state.iterations();
}

void Read(benchmark::State& state, const char* graph) {
    std::vector<uint8_t> bytes = savefile::Encode(*save_graphs::Build(graph));
    uint64_t allocations = 0;
    for (auto _ : state) {
        uint64_t before = bench::AllocationCount();
        savefile::Loaded loaded = savefile::Decode(bytes);
        allocations += bench::AllocationCount() - before;
        if (!loaded) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(loaded.data.get());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["allocs"] = static_cast<double>(allocations) / state.iterations();
}

BENCHMARK_CAPTURE(Write, empty_lists, "empty_lists");
BENCHMARK_CAPTURE(Read, empty_lists, "empty_lists");
BENCHMARK_CAPTURE(Write, fresh_farm, "fresh_farm");
BENCHMARK_CAPTURE(Read, fresh_farm, "fresh_farm");
BENCHMARK_CAPTURE(Write, large_farm, "large_farm");
BENCHMARK_CAPTURE(Read, large_farm, "large_farm");

}  // namespace

BENCHMARK_MAIN();
