// Counts heap allocations made through global operator new (this file's replacement of it), so
// benchmarks can report the allocations per steady-state iteration and the steady-frame test can
// require none. Link alloc_counter.cpp into a program of its own: it replaces the operators for
// the whole process.
#pragma once
#include <cstdint>

namespace bench {
// Allocations since the program started (every thread).
uint64_t AllocationCount();
// While on, each counted allocation prints its call stack to standard error.
// Returns the previous setting.
bool TraceAllocations(bool on);
}  // namespace bench
