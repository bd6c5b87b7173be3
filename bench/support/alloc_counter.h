// Counts heap allocations made through global operator new, so benchmarks can report the
// allocations per steady-state iteration.
#pragma once
#include <cstdint>

namespace bench {
uint64_t AllocationCount();
}
