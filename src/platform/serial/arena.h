// A bump allocator for the many small, same-lifetime pieces of an object graph (the value lists
// of its nodes), and an allocator type that lets standard containers take their storage from it.
// Nothing is freed one by one: Reset() forgets everything at once and keeps the memory (merged
// into one block big enough for all of it, up to a bound) for the next use, so a graph that is
// rebuilt again and again soon allocates nothing at all.
#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

class Arena {
  public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // `bytes` of storage aligned to `align` (a power of two, at most alignof(max_align_t)),
    // valid until Reset() or the arena's end.
    void* Allocate(size_t bytes, size_t align) {
        size_t at = (used_ + align - 1) & ~(align - 1);
        if (blocks_.empty() || at + bytes > blocks_.back().size) return Grow(bytes);
        used_ = at + bytes;
        return blocks_.back().data + at;
    }

    // Forgets every allocation; the memory stays for the next use.
    void Reset();

    // Bytes held in all blocks.
    size_t Capacity() const;

  private:
    struct Block {
        std::unique_ptr<std::max_align_t[]> storage;
        std::byte* data;
        size_t size;
    };
    void* Grow(size_t bytes);

    std::vector<Block> blocks_;
    size_t used_ = 0;  // bytes taken in the last block
};

// Takes storage from an Arena, or from the heap when it has none (a default-constructed one).
// Copies of a container get the heap: a copied graph does not depend on the arena of the
// original.
template <class T>
class ArenaAllocator {
  public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::false_type;
    using propagate_on_container_swap = std::false_type;
    using is_always_equal = std::false_type;

    ArenaAllocator() = default;
    explicit ArenaAllocator(Arena* arena) : arena_(arena) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) : arena_(other.arena()) {}

    T* allocate(size_t n) {
        if (!arena_) return std::allocator<T>().allocate(n);
        return static_cast<T*>(arena_->Allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, size_t n) {
        if (!arena_) std::allocator<T>().deallocate(p, n);
    }
    ArenaAllocator select_on_container_copy_construction() const { return {}; }

    Arena* arena() const { return arena_; }
    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const {
        return arena_ == other.arena();
    }

  private:
    Arena* arena_ = nullptr;
};

}  // namespace platform
