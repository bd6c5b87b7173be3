// Weak references to scene objects and components. Every Trackable takes a slot in one process-wide
// table; destroying it bumps the slot's generation, so every Handle to it reads as none from then
// on. Handles are two integers: copying and checking them never allocates.
#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/check.h"

namespace platform {

class Trackable;

class SlotTable {
  public:
    static SlotTable& Get();
    uint32_t Acquire(Trackable* t);
    void Release(uint32_t slot);
    Trackable* Lookup(uint32_t slot, uint32_t generation) const {
        if (slot >= entries_.size()) return nullptr;
        const Entry& e = entries_[slot];
        return e.generation == generation ? e.ptr : nullptr;
    }
    uint32_t Generation(uint32_t slot) const { return entries_[slot].generation; }

  private:
    struct Entry {
        Trackable* ptr = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
};

// Base of everything a Handle can point at.
class Trackable {
  public:
    Trackable();
    virtual ~Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // Set by the runtime as it destroys the object (scene object or component); its destroy
    // hooks run after this and it is freed at the end of the destroy. Nothing new should be
    // attached to it then (a tween, a child, a component).
    bool destroyed() const { return destroyed_; }

  protected:
    // Called when the object is destroyed but its memory still lives (deferred free): from here on
    // every handle to it reads as none.
    void Invalidate();

  private:
    uint32_t slot_;
    uint32_t generation_;
    bool valid_ = true;

  protected:
    bool destroyed_ = false;  // set by the runtime (see destroyed())
};

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) {  // NOLINT: implicit on purpose, handles stand where pointers stood
        if (p) {
            slot_ = p->slot();
            generation_ = p->generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    T* get() const {
        if (generation_ == 0) return nullptr;
        Trackable* t = SlotTable::Get().Lookup(slot_, generation_);
        return t ? static_cast<T*>(t) : nullptr;
    }
    // Dereferencing needs a live object (checked in debug builds).
    T* operator->() const {
        T* p = get();
        PLATFORM_DEBUG_ASSERT(p, "handle: dereferenced a handle whose object is gone");
        return p;
    }
    T& operator*() const {
        T* p = get();
        PLATFORM_DEBUG_ASSERT(p, "handle: dereferenced a handle whose object is gone");
        return *p;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }
    void reset() { slot_ = generation_ = 0; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

  private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0 = never set
};

}  // namespace platform
