#include "platform/small_pool.h"

#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "platform/check.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FARMSTEAD_POOL_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FARMSTEAD_POOL_ASAN 1
#endif
#ifdef FARMSTEAD_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define POOL_POISON(p, n) ((void)(p), (void)(n))
#define POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace platform {
namespace {

constexpr std::size_t kMinShift = 5;  // 32 bytes
constexpr std::size_t kClasses = 7;   // 32, 64, ..., 2048 bytes
constexpr std::size_t kMaxBlock = std::size_t{1} << (kMinShift + kClasses - 1);
// A reserve above this many blocks of a class is a wrong count (a negative number made unsigned),
// not a scene's need: the runtime reserves 48.
constexpr std::size_t kMaxReserve = std::size_t{1} << 16;

struct Pool {
    std::mutex mutex;  // routines and tweens live on the main thread; the lock is uncontended
    // Free blocks of each class. The list lives outside the blocks, so a free block can be
    // poisoned whole and the leak checker still sees every block held.
    std::vector<void*> free[kClasses];
    Pool() {
        for (auto& list : free) list.reserve(64);
    }
};

Pool& ThePool() {
    // Never destroyed: blocks may be freed by other statics' destructors during exit.
    static Pool* pool = new Pool;
    return *pool;
}

std::size_t ClassOf(std::size_t size) {
    std::size_t c = 0;
    while ((std::size_t{1} << (kMinShift + c)) < size) ++c;
    return c;
}

}  // namespace

void* PoolAllocate(std::size_t size) {
    if (size > kMaxBlock) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    const std::size_t bytes = std::size_t{1} << (kMinShift + c);
    Pool& pool = ThePool();
    {
        std::lock_guard<std::mutex> lock(pool.mutex);
        if (!pool.free[c].empty()) {
            void* b = pool.free[c].back();
            pool.free[c].pop_back();
            POOL_UNPOISON(b, bytes);
            return b;
        }
    }
    return ::operator new(bytes);
}

void PoolFree(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kMaxBlock) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = ClassOf(size);
    const std::size_t bytes = std::size_t{1} << (kMinShift + c);
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    pool.free[c].push_back(block);
    POOL_POISON(block, bytes);  // off limits until it is handed out again
}

void PoolReserve(std::size_t count, std::size_t maxBytes) {
    PLATFORM_DEBUG_CHECK(count <= kMaxReserve, "pool: PoolReserve(" + std::to_string(count) +
                                                   " blocks): more than " +
                                                   std::to_string(kMaxReserve) + " per size class");
    Pool& pool = ThePool();
    std::lock_guard<std::mutex> lock(pool.mutex);
    for (std::size_t c = 0; c < kClasses; ++c) {
        const std::size_t bytes = std::size_t{1} << (kMinShift + c);
        if (bytes > maxBytes) break;
        std::vector<void*>& list = pool.free[c];
        // Room for every block handed out to come back without the list growing.
        if (list.capacity() < 4 * count) list.reserve(4 * count);
        while (list.size() < count) {
            void* b = ::operator new(bytes);
            POOL_POISON(b, bytes);
            list.push_back(b);
        }
    }
}

}  // namespace platform
