// What a tween changes: a driver reads the start value from its target when the tween starts and
// writes the value for a point of the tween's progress. The tween engine owns one driver per
// tween, made when the tween is created; drivers never allocate while a tween runs. Drivers only
// run while the tween's target is alive (the engine checks its handle first).
#pragma once
#include <functional>
#include <type_traits>

#include "platform/math.h"
#include "platform/small_function.h"
#include "platform/small_pool.h"
#include "platform/tween/ease.h"

namespace platform::tween::detail {

// One evaluation: `raw` is the linear progress of the current loop in [0, 1] (already reversed on
// the backward half of a yoyo loop), `eased` is the ease curve applied to it, `loop` the index of
// the current loop (0 for the first).
struct Eval {
    float raw;
    float eased;
    int loop;
    bool incremental;  // LoopType::Incremental: each loop starts where the previous one ended
    Ease ease;
    float overshoot;
};

// Drivers come from the block pool: starting a tween after warm-up does not reach the heap.
class Driver : public PoolAllocated {
  public:
    virtual ~Driver() = default;
    // The tween starts (after its delay): note the start value and work out the end value.
    virtual void Start(bool relative) = 0;
    // From(): the given end value becomes the start value (set at once) and the current value the
    // end value. Returns false when the driver has no notion of it.
    virtual bool MakeFrom(bool /*relative*/) { return false; }
    virtual void Apply(const Eval& e) = 0;
};

// Interpolation and offsets of the value types a ValueDriver can tween.
template <class T>
struct ValueOps {
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, float k) { return a * k; }
    // Exact at the ends, so a finished tween lands on its end value bit for bit.
    static T Interp(const T& a, const T& b, float e) {
        if (e == 1.0f) return b;
        if (e == 0.0f) return a;
        return a + (b - a) * e;
    }
    static constexpr bool kIncremental = true;
};
// Quaternions turn the shortest way (spherical interpolation); relative means "turn by".
template <>
struct ValueOps<Quat> {
    static Quat Add(const Quat& a, const Quat& b) { return glm::normalize(a * b); }
    static Quat Sub(const Quat& a, const Quat& b) { return glm::inverse(a) * b; }
    static Quat Scale(const Quat& a, float) { return a; }
    static Quat Interp(const Quat& a, const Quat& b, float e) {
        if (e == 1.0f) return b;
        if (e == 0.0f) return a;
        return glm::normalize(glm::slerp(a, b, e));
    }
    static constexpr bool kIncremental = false;  // Incremental loops restart for quaternions
};

template <class T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
    std::is_same_v<T, Vec4> || std::is_same_v<T, Quat>;

// How a value tween reaches its property: a getter and a setter.
template <class T>
struct FunctionAccess {
    SmallFunction<T()> get;
    SmallFunction<void(T)> set;
    T Get() { return get(); }
    void Set(const T& v) { set(v); }
};

// The driver behind every value tween; `Access` reads and writes the property (Get, Set).
template <class T, class Access = FunctionAccess<T>>
class ValueDriver final : public Driver {
  public:
    using Ops = ValueOps<T>;
    ValueDriver(SmallFunction<T()> get, SmallFunction<void(T)> set,
                const T& end) requires std::is_same_v<Access, FunctionAccess<T>>
        : access_{std::move(get), std::move(set)}, param_(end) {}
    ValueDriver(Access access, const T& end) : access_(std::move(access)), param_(end) {}

    void Start(bool relative) override {
        if (fromSet_) return;
        start_ = access_.Get();
        end_ = relative ? Ops::Add(start_, param_) : param_;
    }
    bool MakeFrom(bool relative) override {
        T current = access_.Get();
        start_ = relative ? Ops::Add(current, param_) : param_;
        end_ = current;
        fromSet_ = true;
        access_.Set(start_);
        return true;
    }
    void Apply(const Eval& e) override {
        if constexpr (Ops::kIncremental) {
            if (e.incremental && e.loop > 0) {
                T step = Ops::Sub(end_, start_);
                T a = Ops::Add(start_, Ops::Scale(step, static_cast<float>(e.loop)));
                access_.Set(Ops::Interp(a, Ops::Add(a, step), e.eased));
                return;
            }
        }
        access_.Set(Ops::Interp(start_, end_, e.eased));
    }

  private:
    Access access_;
    T param_;
    T start_{};
    T end_{};
    bool fromSet_ = false;
};

// A tween that changes nothing (delayed calls, plain timers).
class NullDriver final : public Driver {
  public:
    void Start(bool) override {}
    void Apply(const Eval&) override {}
};

}  // namespace platform::tween::detail
