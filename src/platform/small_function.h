// SmallFunction<R(Args...)>: a move-only callable holder for callbacks the runtime stores per
// use (tween getters, setters and callbacks). Callables of up to kInline bytes (a lambda holding
// a few pointers, a member-function pointer and its object) live inside the holder; bigger ones
// go to the small-block pool (platform/small_pool.h). Either way, making one after the pool has
// warmed up does not touch the heap, unlike std::function, whose inline buffer is two pointers.
//
// It is built from any callable, including a std::function (an empty std::function or a null
// function pointer gives an empty SmallFunction) and nullptr. Calling an empty one is a fault.
#pragma once
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/small_pool.h"

namespace platform {

template <class Signature>
class SmallFunction;

template <class R, class... Args>
class SmallFunction<R(Args...)> {
  public:
    static constexpr std::size_t kInline = 48;

    SmallFunction() noexcept = default;
    SmallFunction(std::nullptr_t) noexcept {}  // NOLINT: implicit like std::function

    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, SmallFunction> &&
                                       std::is_invocable_r_v<R, D&, Args...>>>
    SmallFunction(F&& f) {  // NOLINT: implicit like std::function
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
            if (f == nullptr) return;
        } else if constexpr (IsStdFunction<D>::value) {
            if (!f) return;
        }
        Emplace<D>(std::forward<F>(f));
    }

    SmallFunction(SmallFunction&& o) noexcept { MoveFrom(o); }
    SmallFunction& operator=(SmallFunction&& o) noexcept {
        if (this != &o) {
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    SmallFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, SmallFunction>>>
    SmallFunction& operator=(F&& f) {
        SmallFunction tmp(std::forward<F>(f));
        return *this = std::move(tmp);
    }
    SmallFunction(const SmallFunction&) = delete;
    SmallFunction& operator=(const SmallFunction&) = delete;
    ~SmallFunction() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }
    friend bool operator==(const SmallFunction& f, std::nullptr_t) noexcept { return !f; }

    R operator()(Args... args) const { return ops_->call(Object(), std::forward<Args>(args)...); }

  private:
    template <class T>
    struct IsStdFunction : std::false_type {};
    template <class S>
    struct IsStdFunction<std::function<S>> : std::true_type {};

    struct Ops {
        R (*call)(void* object, Args&&... args);
        // Moves the callable from `from` to `to` (inline storage only) and destroys the source.
        void (*relocate)(void* to, void* from) noexcept;
        void (*destroy)(void* object) noexcept;
        bool inlined;
        std::size_t size;  // pooled callables: the block size
    };

    template <class D>
    static constexpr bool kFitsInline =
        sizeof(D) <= kInline &&
        alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;

    template <class D>
    static const Ops* OpsFor() {
        static constexpr Ops ops{
            [](void* o, Args&&... args) -> R {
                return std::invoke(*static_cast<D*>(o), std::forward<Args>(args)...);
            },
            [](void* to, void* from) noexcept {
                if constexpr (kFitsInline<D>) {
                    ::new (to) D(std::move(*static_cast<D*>(from)));
                    static_cast<D*>(from)->~D();
                }
            },
            [](void* o) noexcept { static_cast<D*>(o)->~D(); },
            kFitsInline<D>,
            sizeof(D),
        };
        return &ops;
    }

    template <class D, class F>
    void Emplace(F&& f) {
        if constexpr (kFitsInline<D>) {
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
        } else {
            static_assert(alignof(D) <= alignof(std::max_align_t), "over-aligned callable");
            void* block = PoolAllocate(sizeof(D));
            try {
                ::new (block) D(std::forward<F>(f));
            } catch (...) {
                PoolFree(block, sizeof(D));
                throw;
            }
            heap_ = block;
        }
        ops_ = OpsFor<D>();
    }

    void* Object() const noexcept {
        return ops_->inlined ? const_cast<unsigned char*>(storage_) : heap_;
    }

    void MoveFrom(SmallFunction& o) noexcept {
        if (!o.ops_) return;
        if (o.ops_->inlined) {
            o.ops_->relocate(storage_, o.storage_);
        } else {
            heap_ = o.heap_;
            o.heap_ = nullptr;
        }
        ops_ = std::exchange(o.ops_, nullptr);
    }

    void Reset() noexcept {
        if (!ops_) return;
        const Ops* ops = std::exchange(ops_, nullptr);
        if (ops->inlined) {
            ops->destroy(storage_);
        } else {
            void* block = std::exchange(heap_, nullptr);
            ops->destroy(block);
            PoolFree(block, ops->size);
        }
    }

    const Ops* ops_ = nullptr;
    union {
        alignas(std::max_align_t) unsigned char storage_[kInline];
        void* heap_;
    };
};

}  // namespace platform
