/*
 * Routes the program's plain heap requests through malloc while bumping one process-wide counter,
 * and prints the caller's stack first when tracing is on.
 */
#include "support/alloc_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> g_allocations{0};
std::atomic<bool> g_trace{false};     // asked for by TraceAllocations
thread_local bool t_tracing = false;  // printing a stack (which may allocate itself)

void TraceAllocation() {
    // Without the per-thread flag, an allocation made while printing would re-enter here through
    // operator new and recurse.
    if (!g_trace.load(std::memory_order_relaxed) || t_tracing) return;
    t_tracing = true;
    void* frames[32];
    const int n = backtrace(frames, 32);
    static const char kHead[] = "-- counted allocation:\n";
    if (write(2, kHead, sizeof kHead - 1) < 0) {
    }
    // Writes straight to the descriptor; backtrace_symbols would malloc its result.
    backtrace_symbols_fd(frames, n, 2);
    t_tracing = false;
}
}  // namespace

namespace bench {
uint64_t AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

bool TraceAllocations(bool on) {
    return g_trace.exchange(on, std::memory_order_relaxed);
}
}  // namespace bench

// The replacements pair malloc with free; GCC cannot see that through the inlined tracing.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    // Counted before malloc runs, so a request that ends in bad_alloc counts too.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    TraceAllocation();
    // malloc(0) may return null, which would throw here, so a zero-size request asks for 1 byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwards, so an array allocation is counted once.
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
