// Routines: C++20 coroutines that a component starts and the frame clock resumes.
//
//   platform::Routine Blink() {
//       for (;;) { Flip(); co_await platform::WaitSeconds{0.5f}; }
//   }
//   StartRoutine(Blink());
//
// A routine runs synchronously up to its first wait, then once per frame (in the routine phase)
// whenever its wait is over. `co_await NextFrame{}` waits for the next frame, `WaitSeconds` for
// scaled time (stopped by time scale 0), `WaitRealtime` for unscaled time, and co_await of another
// Routine runs that one to its end first. A routine belongs to its component and is stopped when
// the component is disabled or destroyed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "platform/compat/coroutine.h"
#include "platform/small_pool.h"

namespace platform {

class Routine {
  public:
    struct promise_type;
    using handle_type = coro::coroutine_handle<promise_type>;

    enum class Wait : uint8_t { None, Frame, Scaled, Unscaled, Child };

    struct promise_type {
        Wait wait = Wait::None;
        int64_t frame = 0;
        double until = 0;
        handle_type child{};
        Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Routine frames come from the block pool: starting a routine after warm-up does not
        // reach the heap.
        static void* operator new(std::size_t size) { return PoolAllocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            PoolFree(frame, size);
        }
    };

    Routine() = default;
    explicit Routine(handle_type h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    handle_type Release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

    // co_await of a nested routine: the outer one waits until the inner one is finished.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    void await_suspend(handle_type outer) noexcept {
        outer.promise().wait = Wait::Child;
        outer.promise().child = Release();
    }
    void await_resume() const noexcept {}

  private:
    handle_type h_{};
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type h) const noexcept;
    void await_resume() const noexcept {}
};

using RoutineId = uint64_t;

}  // namespace platform
