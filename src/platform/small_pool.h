// A process-wide pool of small memory blocks in power-of-two size classes (32 bytes to 2 KiB),
// for the objects the runtime makes and drops every few frames during play: tween drivers,
// stored callbacks too big to sit inline, routine (coroutine) frames. Freed blocks go on a free
// list of their class and are handed out again, so once a scene has warmed up, starting a tween
// or a routine does not reach the heap. Blocks above the largest class go to the heap directly.
// The pool never gives memory back (it is bounded by the most blocks ever live at once).
//
// Under AddressSanitizer, free blocks are poisoned, so using a block after freeing it is caught
// as it would be with the heap.
//
// Classes opt in with `PoolAllocated` (class-specific operator new/delete); the sized delete is
// what lets the pool find the class of a block, so a polymorphic base needs a virtual destructor.
#pragma once
#include <cstddef>

namespace platform {

// A block of at least `size` bytes, aligned for any fundamental type.
void* PoolAllocate(std::size_t size);
// Returns a block; `size` must be the size it was allocated with.
void PoolFree(void* block, std::size_t size) noexcept;
// Makes sure every size class of at most `maxBytes` holds at least `count` free blocks: a scene
// load calls it, so the tweens and routines its play starts find blocks waiting.
void PoolReserve(std::size_t count, std::size_t maxBytes);

// Base (or member operator source) for classes whose instances come from the pool.
struct PoolAllocated {
    static void* operator new(std::size_t size) { return PoolAllocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { PoolFree(block, size); }
};

}  // namespace platform
