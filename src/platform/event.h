// Multicast callback lists. Subscribing appends (an equal callback subscribed twice is called
// twice); unsubscribing removes the last equal entry; raising calls a snapshot of the list in
// order, so callbacks that subscribe or unsubscribe during a raise change only later raises. Two
// callbacks are equal when both the operation and the receiver are the same. A callback whose
// receiver is a scene object or component that has been destroyed is skipped, never called.
//
// Class-wide events are static members of their owner class; per-object events are plain members.
// All use happens on the game thread.
#pragma once
#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/handle.h"

namespace platform {

template <class... Args>
class Event {
  public:
    template <class T, class... P>
    void Subscribe(T* receiver, void (T::*method)(P...)) {
        list_.push_back(MakeMember(receiver, method));
    }
    template <class T, class... P>
    void Unsubscribe(T* receiver, void (T::*method)(P...)) {
        RemoveLast(MakeMember(receiver, method));
    }
    void Subscribe(void (*fn)(Args...)) { list_.push_back(MakeFree(fn)); }
    void Unsubscribe(void (*fn)(Args...)) { RemoveLast(MakeFree(fn)); }

    void Raise(Args... args) {
        if (list_.empty()) return;
        std::vector<Callback> local;
        std::vector<Callback>& snapshot = raising_ == 0 ? scratch_ : local;
        snapshot.assign(list_.begin(), list_.end());
        ++raising_;
        for (const Callback& c : snapshot) {
            if (c.guarded && !SlotTable::Get().Lookup(c.slot, c.generation)) continue;
            c.invoke(c, args...);
        }
        --raising_;
        if (raising_ == 0) scratch_.clear();
    }

    int Count() const { return static_cast<int>(list_.size()); }
    bool Empty() const { return list_.empty(); }
    // Drops every callback (tests only: game events live as long as the app).
    void Clear() { list_.clear(); }

  private:
    struct Callback {
        void* receiver = nullptr;
        const void* kind = nullptr;  // distinguishes operations of different types
        std::array<unsigned char, 16> op{};
        void (*invoke)(const Callback&, Args...) = nullptr;
        bool guarded = false;
        uint32_t slot = 0, generation = 0;
        bool Same(const Callback& o) const {
            return receiver == o.receiver && kind == o.kind && op == o.op;
        }
    };
    static_assert(std::is_trivially_copyable_v<Callback>);

    template <class T, class... P>
    struct Kind {
        static inline const char tag = 0;
        static void Invoke(const Callback& c, Args... args) {
            void (T::*m)(P...);
            std::memcpy(&m, c.op.data(), sizeof m);
            (static_cast<T*>(c.receiver)->*m)(args...);
        }
    };
    static void InvokeFree(const Callback& c, Args... args) {
        void (*fn)(Args...);
        std::memcpy(&fn, c.op.data(), sizeof fn);
        fn(args...);
    }
    static inline const char freeTag = 0;

    template <class T, class... P>
    static Callback MakeMember(T* receiver, void (T::*method)(P...)) {
        static_assert(sizeof(method) <= 16, "member function pointer too large");
        Callback c;
        c.receiver = receiver;
        c.kind = &Kind<T, P...>::tag;
        std::memcpy(c.op.data(), &method, sizeof method);
        c.invoke = &Kind<T, P...>::Invoke;
        if constexpr (std::is_base_of_v<Trackable, T>) {
            const Trackable* t = receiver;
            c.guarded = true;
            c.slot = t->slot();
            c.generation = t->generation();
        }
        return c;
    }
    static Callback MakeFree(void (*fn)(Args...)) {
        Callback c;
        c.kind = &freeTag;
        std::memcpy(c.op.data(), &fn, sizeof fn);
        c.invoke = &InvokeFree;
        return c;
    }
    void RemoveLast(const Callback& c) {
        for (size_t i = list_.size(); i-- > 0;) {
            if (list_[i].Same(c)) {
                list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::vector<Callback> list_;
    std::vector<Callback> scratch_;
    int raising_ = 0;
};

}  // namespace platform
