// The tween engine (include platform/tween/tween.h for all of it): timed changes of one property
// towards an end value over a duration along an ease curve, grouped into sequences, with loops and
// callbacks. It owns every tween record (a pooled vector of records, reused; callbacks and drivers
// are stored when a tween is created, so running tweens do not allocate), and advances them in the
// runtime's tween phase (installed with Runtime::InstallSystem when the program starts;
// Runtime::Reset kills every tween without callbacks and restores the default ease).
//
// Handles. `Tween` and `Sequence` are two integers (slot, generation) naming a record; they stay
// safe after the tween has ended or been killed and then read as inactive, and every call on an
// inactive handle does nothing. A default-constructed handle is inactive.
//
// Time. Tweens run on scaled time (time scale 0 stops them) unless SetUpdate(true) puts them on
// unscaled time. Durations and delays are in seconds. A tween made during a frame starts moving
// in the next tween phase; its first value is applied then (after any delay), which is also when
// it reads its start value from the target.
//
// Targets. A tween holds its target by handle (any scene object or component); a tween whose
// target (or SetLink object) has been destroyed is dropped silently at the next step — no value
// is written, no callback runs. KillTweens(target) kills every tween on a target. Tweens keep
// running on hidden (inactive) objects.
//
// Completion order in a step: value applied -> OnUpdate -> OnStepComplete (one per finished loop)
// -> OnComplete -> the tween is killed. Callbacks may make, kill, complete or pause any tween,
// including their own.
//
// Sequences. Append puts a tween after everything already in the sequence, Insert at a time, and
// Join at the place of the last thing added (tween, callback, or the start of an interval);
// intervals and callbacks take places on the same timeline. A nested tween's delay moves its
// place later by that much; infinite loops inside a sequence play once.
// Nested tweens read their start value when the sequence first reaches them. Killing a sequence
// kills its tweens; nested tweens cannot be paused, played or moved on their own (killing one
// only mutes it). Build a sequence fully before its first step; set a tween's options before
// adding it. A sequence's own ease maps its whole timeline and is Linear by default.
//
// Extending it (UI and audio helpers). Any float, Vec2, Vec3, Vec4 (colour: r, g, b, a) or Quat
// property becomes tweenable in one line with To(), given the object that owns it as the target
// (so the tween dies with it), for example:
//
//   // image or text colour alpha:
//   Tween FadeTo(Image* i, float a, float s) {
//       return tween::ToAlpha(i, &Image::color, &Image::SetColor, a, s); }
//   // slider value, fill amount, audio volume (getter and setter as member functions):
//   Tween FillTo(Image* i, float v, float s) {
//       return tween::To(i, &Image::fillAmount, &Image::SetFillAmount, v, s); }
//   // UI anchors (Vec2), with lambdas:
//   Tween AnchorMinTo(RectTransform* r, Vec2 v, float s) {
//       return tween::To<Vec2>(r, [r] { return r->anchorMin(); },
//                              [r](Vec2 a) { r->SetAnchorMin(a); }, v, s); }
//   // typed-out text: see TypeText in tweens.h.
//
// Lambdas passed as getters and setters may capture raw pointers to the target or to parts of
// it: they are only called while the target is alive. Callbacks that call into some other
// component should SetLink() that component, so the tween goes with it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/check.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/small_function.h"
#include "platform/tween/driver.h"
#include "platform/tween/ease.h"

namespace platform::tween {

enum class LoopType : uint8_t {
    Restart,      // every loop starts again from the start value
    Yoyo,         // odd loops play backwards (back and forth)
    Incremental,  // every loop continues from where the previous ended (value tweens only;
                  // sequences and quaternion tweens restart instead)
};

namespace detail {
constexpr uint32_t kNoIndex = 0xffffffffu;
struct Id {
    uint32_t index = kNoIndex;
    uint32_t generation = 0;
    friend bool operator==(const Id&, const Id&) = default;
};
// Stored per tween; callables of a few pointers live inline, bigger ones in the block pool.
using Callback = SmallFunction<void()>;
enum class Hook : uint8_t { Start, Update, StepComplete, Complete };

Id Create(Trackable* target, std::unique_ptr<Driver> driver, float duration);
Id CreateSequence();
bool IsActive(Id id);
bool IsPlaying(Id id);
bool IsNested(Id id);
float Elapsed(Id id, bool includeLoops);
float Duration(Id id, bool includeLoops);
float Delay(Id id);
int Loops(Id id);
int CompletedLoops(Id id);
void SetEase(Id id, Ease ease, float overshoot);
void SetDelay(Id id, float seconds);
void SetLoops(Id id, int loops, LoopType type);
void SetRelative(Id id, bool relative);
void SetUnscaled(Id id, bool unscaled);
void SetTarget(Id id, Trackable* target);
void SetLink(Id id, Trackable* link);
void SetHook(Id id, Hook hook, Callback fn);
void From(Id id, bool relative);
void Kill(Id id, bool complete);
void Complete(Id id);
void Pause(Id id);
void Play(Id id);
void Goto(Id id, float position, bool andPlay);
// Sequences.
void Insert(Id seq, float time, Id child, bool isJoin);
void Append(Id seq, Id child);
void InsertCallback(Id seq, float time, Callback fn);
void AppendCallback(Id seq, Callback fn);
void AppendInterval(Id seq, float seconds);
void PrependInterval(Id seq, float seconds);
void LogError(const char* what);
}  // namespace detail

// The controls and options shared by tweens and sequences. Setters return the handle for
// chaining. Options that shape the start (delay, relative, From) take effect only before the
// tween has started.
template <class Self>
class Control {
  public:
    // True until the tween completes or is killed (also while paused or waiting on its delay).
    bool IsActive() const { return detail::IsActive(id_); }
    bool IsPlaying() const { return detail::IsPlaying(id_); }
    // Time since the end of the delay; within the current loop when !includeLoops.
    float Elapsed(bool includeLoops = true) const { return detail::Elapsed(id_, includeLoops); }
    // One loop's length, or all loops' (-1 for endless loops). Delay excluded. 0 when inactive.
    float Duration(bool includeLoops = true) const { return detail::Duration(id_, includeLoops); }
    float Delay() const { return detail::Delay(id_); }
    int Loops() const { return detail::Loops(id_); }
    int CompletedLoops() const { return detail::CompletedLoops(id_); }

    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        detail::SetEase(id_, ease, overshoot);
        return self();
    }
    Self& SetDelay(float seconds) {
        detail::SetDelay(id_, seconds);
        return self();
    }
    // loops: the number of plays (1 = once), or -1 for endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        detail::SetLoops(id_, loops, type);
        return self();
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        detail::SetRelative(id_, relative);
        return self();
    }
    // true: run on unscaled time (keeps going while the time scale is 0).
    Self& SetUpdate(bool unscaledTime) {
        detail::SetUnscaled(id_, unscaledTime);
        return self();
    }
    // The object KillTweens finds the tween by (value tweens get theirs when made). The tween
    // is dropped when it dies.
    Self& SetTarget(Trackable* target) {
        detail::SetTarget(id_, target);
        return self();
    }
    // A second object whose death drops the tween (for example the component whose method the
    // callbacks call).
    Self& SetLink(Trackable* link) {
        detail::SetLink(id_, link);
        return self();
    }
    Self& OnStart(detail::Callback fn) { return SetHook(detail::Hook::Start, std::move(fn)); }
    Self& OnUpdate(detail::Callback fn) { return SetHook(detail::Hook::Update, std::move(fn)); }
    Self& OnStepComplete(detail::Callback fn) {
        return SetHook(detail::Hook::StepComplete, std::move(fn));
    }
    Self& OnComplete(detail::Callback fn) { return SetHook(detail::Hook::Complete, std::move(fn)); }

    // Ends the tween. complete = false: it stays where it is and no callback runs; true: it
    // first jumps to its end (as Complete()).
    void Kill(bool complete = false) { detail::Kill(id_, complete); }
    // Jumps to the end of the last loop, running the callbacks on the way, then ends. Does
    // nothing for endless loops.
    void Complete() { detail::Complete(id_); }
    void Pause() { detail::Pause(id_); }
    void Play() { detail::Play(id_); }
    // Moves to `position` seconds after the delay (loops included) and applies the value there.
    void Goto(float position, bool andPlay = false) { detail::Goto(id_, position, andPlay); }

    detail::Id id() const { return id_; }
    friend bool operator==(const Self& a, const Self& b) { return a.id_ == b.id_; }

  protected:
    Control() = default;
    explicit Control(detail::Id id) : id_(id) {}
    Self& self() { return static_cast<Self&>(*this); }
    Self& SetHook(detail::Hook h, detail::Callback fn) {
        detail::SetHook(id_, h, std::move(fn));
        return self();
    }
    detail::Id id_;
};

class Tween : public Control<Tween> {
  public:
    Tween() = default;
    explicit Tween(detail::Id id) : Control(id) {}
    // Plays from the given end value to the current value instead; the start value is applied at
    // once. Relative: from current + end value.
    Tween& From(bool relative = false) {
        detail::From(id_, relative);
        return *this;
    }
};

class Sequence : public Control<Sequence> {
  public:
    Sequence() = default;
    explicit Sequence(detail::Id id) : Control(id) {}
    // A sequence can stand wherever a tween can (for nesting).
    operator Tween() const { return Tween(id_); }  // NOLINT: implicit on purpose

    Sequence& Append(const Tween& t) {
        detail::Append(id_, t.id());
        return *this;
    }
    Sequence& Join(const Tween& t) {
        detail::Insert(id_, 0, t.id(), true);
        return *this;
    }
    Sequence& Insert(float time, const Tween& t) {
        detail::Insert(id_, time, t.id(), false);
        return *this;
    }
    Sequence& AppendInterval(float seconds) {
        detail::AppendInterval(id_, seconds);
        return *this;
    }
    // Shifts everything already in the sequence later by `seconds`.
    Sequence& PrependInterval(float seconds) {
        detail::PrependInterval(id_, seconds);
        return *this;
    }
    Sequence& AppendCallback(detail::Callback fn) {
        detail::AppendCallback(id_, std::move(fn));
        return *this;
    }
    Sequence& InsertCallback(float time, detail::Callback fn) {
        detail::InsertCallback(id_, time, std::move(fn));
        return *this;
    }
};

// A new, empty sequence; it starts playing at the next tween phase.
Sequence NewSequence();

// The core: tweens a property of type float, Vec2, Vec3, Vec4 or Quat through a getter and a
// setter. `target` (may be null: never dropped) owns the property.
template <class T>
Tween To(Trackable* target, std::type_identity_t<SmallFunction<T()>> getter,
         std::type_identity_t<SmallFunction<void(T)>> setter, const T& end, float duration) {
    static_assert(detail::kTweenable<T>, "tweenable types: float, Vec2, Vec3, Vec4, Quat");
    PLATFORM_DEBUG_CHECK(IsFinite(end), "tween: To an end value that is not a number", Tween{});
    PLATFORM_DEBUG_CHECK(getter && setter, "tween: To: missing getter or setter", Tween{});
    return Tween(detail::Create(
        target, std::make_unique<detail::ValueDriver<T>>(std::move(getter), std::move(setter), end),
        duration));
}

// The same with member functions of the target: To(image, &Image::fillAmount,
// &Image::SetFillAmount, 0.f, 1.f).
template <class Obj, class Base, class R, class V>
Tween To(Obj* target, R (Base::*getter)() const, void (Base::*setter)(V),
         const std::decay_t<R>& end, float duration) {
    static_assert(std::is_base_of_v<Trackable, Obj> && std::is_base_of_v<Base, Obj>);
    using T = std::decay_t<R>;
    PLATFORM_DEBUG_CHECK(target, "tween: To: no target", Tween{});
    return To<T>(
        target, [target, getter]() -> T { return (target->*getter)(); },
        [target, setter](T v) { (target->*setter)(v); }, end, duration);
}

// The alpha (w) of a colour property (Vec4 r, g, b, a) alone.
Tween ToAlpha(Trackable* target, SmallFunction<Vec4()> getColour,
              SmallFunction<void(Vec4)> setColour, float alpha, float duration);
template <class Obj, class Base, class R, class V>
Tween ToAlpha(Obj* target, R (Base::*getter)() const, void (Base::*setter)(V), float alpha,
              float duration) {
    static_assert(std::is_base_of_v<Trackable, Obj> && std::is_base_of_v<Base, Obj>);
    PLATFORM_DEBUG_CHECK(target, "tween: ToAlpha: no target", Tween{});
    return ToAlpha(
        target, [target, getter]() -> Vec4 { return (target->*getter)(); },
        [target, setter](Vec4 v) { (target->*setter)(v); }, alpha, duration);
}

// A float from `from` to `to`, handed to `onValue` every step (no property). Dropped with `link`.
Tween Virtual(float from, float to, float duration, SmallFunction<void(float)> onValue,
              Trackable* link = nullptr);
// Calls `fn` once after `delay` seconds (a tween with no value). Dropped with `link`.
Tween DelayedCall(float delay, detail::Callback fn, Trackable* link = nullptr);

// Kills every tween whose target is `target` (nested ones are muted); returns how many.
int KillTweens(const Trackable* target, bool complete = false);
// Completes every finite tween on `target`; returns how many.
int CompleteTweens(const Trackable* target);
bool IsTweening(const Trackable* target);
// Tweens and sequences not yet completed or killed (nested tweens not counted).
int ActiveCount();
void KillAll(bool complete = false);

// The tween phase: advances every tween. The runtime calls it each frame; exposed for tools.
void Update(float scaledDelta, float unscaledDelta);

}  // namespace platform::tween
