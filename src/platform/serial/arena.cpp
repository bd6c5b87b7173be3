#include "platform/serial/arena.h"

#include <algorithm>

namespace platform {

namespace {
constexpr size_t kFirstBlock = 4096;
constexpr size_t kUnit = sizeof(std::max_align_t);
// Memory kept over a Reset(): what any save needs and more; an outsized input's is let go.
constexpr size_t kKeepAtMost = 1u << 20;

// Uninitialised storage of `units` aligned units (the browser's library has no
// make_unique_for_overwrite; `new T[n]` without braces leaves them uninitialised just the same).
std::unique_ptr<std::max_align_t[]> Uninitialised(size_t units) {
    return std::unique_ptr<std::max_align_t[]>(new std::max_align_t[units]);
}
}  // namespace

void* Arena::Grow(size_t bytes) {
    size_t size = std::max({kFirstBlock, bytes, blocks_.empty() ? 0 : 2 * blocks_.back().size});
    size = (size + kUnit - 1) / kUnit * kUnit;
    auto storage = Uninitialised(size / kUnit);
    std::byte* data = reinterpret_cast<std::byte*>(storage.get());
    blocks_.push_back({std::move(storage), data, size});
    used_ = bytes;
    return data;
}

void Arena::Reset() {
    used_ = 0;
    size_t total = Capacity();
    if (total > kKeepAtMost) {
        blocks_.clear();
        return;
    }
    if (blocks_.size() <= 1) return;
    // One block as big as all of them: the next graph of the same size fits without growing.
    blocks_.clear();
    auto storage = Uninitialised(total / kUnit);
    std::byte* data = reinterpret_cast<std::byte*>(storage.get());
    blocks_.push_back({std::move(storage), data, total});
}

size_t Arena::Capacity() const {
    size_t total = 0;
    for (const Block& b : blocks_) total += b.size;
    return total;
}

}  // namespace platform
