// Multicast callback lists. Subscribing appends (an equal callback subscribed twice is called
// twice); unsubscribing removes the last equal entry; raising calls a snapshot of the list in
// order, so callbacks that subscribe or unsubscribe during a raise change only later raises. Two
// callbacks are equal when both the operation and the receiver are the same. A callback whose
// receiver is a scene object or component that has been destroyed is skipped, never called.
//
// `Listen` subscribes and hands back a `Subscription`, owned by the subscriber, that removes
// exactly that entry when it is reset or destroyed (a component usually lets its own
// SubscribeUntilDisable / SubscribeUntilDestroy lists own them). An event that goes away or is
// cleared first leaves its subscriptions empty, never dangling.
//
// Every event, process-wide or per object, is on one intrusive list, so Runtime::Reset clears them
// all (tests start with no listeners left over from an earlier test). Class-wide events are static
// members of their owner class; per-object events are plain members. All use happens on the game
// thread.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/handle.h"

namespace platform {

class EventBase;

// One entry of one event, removed when this is reset, reassigned or destroyed. Movable, not
// copyable; empty when default-made, moved from, or when its event was cleared or destroyed.
class Subscription {
  public:
    Subscription() = default;
    ~Subscription() { Reset(); }
    Subscription(Subscription&& o) noexcept { TakeFrom(o); }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            TakeFrom(o);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    inline void Reset();
    bool active() const { return event_ != nullptr; }
    explicit operator bool() const { return active(); }

  private:
    friend class EventBase;
    inline void TakeFrom(Subscription& o) noexcept;
    inline void Link();
    inline void Unlink();

    EventBase* event_ = nullptr;
    uint64_t id_ = 0;
    Subscription* prev_ = nullptr;  // the event's list of live subscriptions
    Subscription* next_ = nullptr;
};

// The part of an event that does not depend on its arguments: the process-wide list of events and
// the event's list of live subscriptions.
class EventBase {
  public:
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    // Clears every event in the process (Runtime::Reset).
    static void ClearAllEvents() {
        for (EventBase* e = Head(); e; e = e->nextEvent_) e->Clear();
    }
    static int LiveEventCount() {
        int n = 0;
        for (EventBase* e = Head(); e; e = e->nextEvent_) ++n;
        return n;
    }

    // Drops every callback and empties every subscription to this event.
    void Clear() {
        DetachSubscriptions();
        ClearCallbacks();
    }

  protected:
    EventBase() {
        nextEvent_ = Head();
        if (nextEvent_) nextEvent_->prevEvent_ = this;
        Head() = this;
    }
    virtual ~EventBase() {
        DetachSubscriptions();
        if (prevEvent_)
            prevEvent_->nextEvent_ = nextEvent_;
        else
            Head() = nextEvent_;
        if (nextEvent_) nextEvent_->prevEvent_ = prevEvent_;
    }
    virtual void ClearCallbacks() = 0;
    virtual void RemoveId(uint64_t id) = 0;

    Subscription MakeSubscription(uint64_t id) {
        Subscription s;
        s.event_ = this;
        s.id_ = id;
        s.Link();
        return s;
    }

  private:
    friend class Subscription;
    static EventBase*& Head() {
        static EventBase* head = nullptr;  // function-local: static events construct in any order
        return head;
    }
    void DetachSubscriptions() {
        while (Subscription* s = subs_) {
            subs_ = s->next_;
            s->event_ = nullptr;
            s->prev_ = s->next_ = nullptr;
        }
    }

    EventBase* prevEvent_ = nullptr;
    EventBase* nextEvent_ = nullptr;
    Subscription* subs_ = nullptr;
};

inline void Subscription::Reset() {
    if (!event_) return;
    EventBase* e = event_;
    Unlink();
    e->RemoveId(id_);
}
inline void Subscription::Link() {
    next_ = event_->subs_;
    prev_ = nullptr;
    if (next_) next_->prev_ = this;
    event_->subs_ = this;
}
inline void Subscription::Unlink() {
    if (prev_)
        prev_->next_ = next_;
    else
        event_->subs_ = next_;
    if (next_) next_->prev_ = prev_;
    prev_ = next_ = nullptr;
    event_ = nullptr;
}
inline void Subscription::TakeFrom(Subscription& o) noexcept {
    if (!o.event_) return;
    EventBase* e = o.event_;
    uint64_t id = o.id_;
    o.Unlink();
    event_ = e;
    id_ = id;
    Link();
}

template <class... Args>
class Event final : public EventBase {
  public:
    Event() = default;
    ~Event() override = default;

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

    // Subscribes and returns the owner of that one entry.
    template <class T, class... P>
    [[nodiscard]] Subscription Listen(T* receiver, void (T::*method)(P...)) {
        Callback c = MakeMember(receiver, method);
        c.id = ++nextId_;
        Add(c);
        return MakeSubscription(c.id);
    }
    [[nodiscard]] Subscription Listen(void (*fn)(Args...)) {
        Callback c = MakeFree(fn);
        c.id = ++nextId_;
        Add(c);
        return MakeSubscription(c.id);
    }

    void Raise(Args... args) {
        if (list_.empty()) return;
        // One snapshot list per raise depth (a handler may raise the event again), each kept
        // for reuse so a raise does not allocate once the lists have grown.
        if (raising_ > 0 && nested_.size() < static_cast<size_t>(raising_))
            nested_.push_back(std::make_unique<std::vector<Callback>>());
        std::vector<Callback>& snapshot = raising_ == 0 ? scratch_ : *nested_[raising_ - 1];
        snapshot.assign(list_.begin(), list_.end());
        ++raising_;
        for (const Callback& c : snapshot) {
            if (c.guarded && !SlotTable::Get().Lookup(c.slot, c.generation)) continue;
            c.invoke(c, args...);
        }
        --raising_;
        snapshot.clear();
    }

    int Count() const { return static_cast<int>(list_.size()); }
    bool Empty() const { return list_.empty(); }

  private:
    // Grows the list in steps, and the raise snapshot with it, so a raise never allocates and
    // a subscription (a pooled object enabled in play) seldom does.
    template <class C>
    void Add(const C& c) {
        if (list_.size() == list_.capacity()) {
            const size_t room = std::max<size_t>(16, list_.size() * 2);
            list_.reserve(room);
            scratch_.reserve(room);
        }
        list_.push_back(c);
    }
    void ClearCallbacks() override { list_.clear(); }
    void RemoveId(uint64_t id) override {
        for (size_t i = 0; i < list_.size(); ++i) {
            if (list_[i].id == id) {
                list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    struct Callback {
        void* receiver = nullptr;
        const void* kind = nullptr;  // distinguishes operations of different types
        std::array<unsigned char, 16> op{};
        void (*invoke)(const Callback&, Args...) = nullptr;
        bool guarded = false;
        uint32_t slot = 0, generation = 0;
        uint64_t id = 0;  // nonzero when a Subscription owns the entry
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
    std::vector<std::unique_ptr<std::vector<Callback>>> nested_;
    int raising_ = 0;
    uint64_t nextId_ = 0;
};

}  // namespace platform
