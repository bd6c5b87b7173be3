#include "platform/serial/arena.h"

#include <algorithm>

namespace platform {

namespace {
constexpr size_t kFirstBlock = 4096;
constexpr size_t kUnit = sizeof(std::max_align_t);
// Memory kept over a Reset(): what any save needs and more; an outsized input's is let go.
constexpr size_t kKeepAtMost = 1u << 20;
}  // namespace

void* Arena::Grow(size_t bytes) {
    size_t size = std::max({kFirstBlock, bytes, blocks_.empty() ? 0 : 2 * blocks_.back().size});
    size = (size + kUnit - 1) / kUnit * kUnit;
    std::unique_ptr<std::max_align_t[]> storage(new std::max_align_t[size / kUnit]);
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
    std::unique_ptr<std::max_align_t[]> storage(new std::max_align_t[total / kUnit]);
    std::byte* data = reinterpret_cast<std::byte*>(storage.get());
    blocks_.push_back({std::move(storage), data, total});
}

size_t Arena::Capacity() const {
    size_t total = 0;
    for (const Block& b : blocks_) total += b.size;
    return total;
}

}  // namespace platform
