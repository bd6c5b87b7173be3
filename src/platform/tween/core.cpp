/*
 * Turns the calls made on tween and sequence handles into reads and writes of engine records. An
 * Id is looked up on entry, and a handle whose record is no longer live gives a zero or false
 * result or changes nothing. Create and CreateSequence allocate the records, the setters fill in
 * options, and Insert and its relatives build a sequence's sorted item list, on which Join and
 * Append find their places through lastInsert and duration. Options that shape a tween's span must
 * be set before it goes into a sequence, and a sequence must be complete before it starts. From,
 * Kill, Complete, Goto and KillAll hold an Engine::Scope while they work, and these scopes nest.
 */
#include "platform/tween/core.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/check.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/runtime.h"
#include "platform/tween/engine.h"

namespace platform::tween {
namespace detail {

// ---- the interface of core.h ----------------------------------------------------------------

void LogError(const char* what) {
    Log::Error(std::string("tween: ") + what);
}

namespace {
std::string Seconds(double s) {
    return std::to_string(s) + " s";
}
}  // namespace

Id Create(Trackable* target, std::unique_ptr<Driver> driver, float duration) {
    PLATFORM_DEBUG_CHECK(IsFinite(duration) && duration >= 0,
                         "tween: a tween of " + Seconds(duration) + ": not a duration", Id{});
    PLATFORM_DEBUG_CHECK(!target || !target->destroyed(),
                         "tween: a tween on a target that is destroyed", Id{});
    Engine& e = Engine::Get();
    Id id = e.Alloc(false);
    Record& r = e.At(id.index);
    r.driver = std::move(driver);
    // Clamped as well as checked, so the stored duration is finite and not negative: NaN, infinity
    // and -1 all become 0.
    r.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    if (target) {
        r.target = Handle<Trackable>(target);
        // Kept apart from the handle so that a tween made without a target, which must keep
        // running, can be told from one whose target has died.
        r.hasTarget = true;
    }
    return id;
}

namespace {
// The engine (and its records) is made as the program starts, not at the first tween in play.
[[maybe_unused]] const bool kEngineMade = (Engine::Get(), true);
}  // namespace

Id CreateSequence() {
    return Engine::Get().Alloc(true);
}

bool IsActive(Id id) {
    return Engine::Get().Live(id) != nullptr;
}

// Climbs to the outermost sequence and reads its flag, because Pause and Play act on roots only. A
// tween inside a paused sequence therefore reads as not playing, although its own flag is true.
bool IsPlaying(Id id) {
    Engine& e = Engine::Get();
    Record* r = e.Live(id);
    while (r && r->parent != kNoIndex) r = &e.At(r->parent);
    return r && r->playing;
}

bool IsNested(Id id) {
    Record* r = Engine::Get().Live(id);
    return r && r->parent != kNoIndex;
}

// The record's elapsed time includes the delay, which is taken off first. With delay 1, duration 2
// and elapsed 6 the position is 5; without loops that gives 5 - floor(5 / 2) * 2 = 1. A completed
// tween reports its full duration, where the remainder alone would give 0.
float Elapsed(Id id, bool includeLoops) {
    Record* r = Engine::Get().Live(id);
    if (!r) return 0;
    double pos = std::max(0.0, r->elapsed - r->delay);
    if (includeLoops || r->duration <= 0) return static_cast<float>(includeLoops ? pos : 0);
    if (r->completed) return r->duration;
    // kEps lets a position that rounding left a hair short of a loop boundary count as the start
    // of the next loop.
    return static_cast<float>(pos - std::floor((pos + kEps) / r->duration) * r->duration);
}

float Duration(Id id, bool includeLoops) {
    Record* r = Engine::Get().Live(id);
    if (!r) return 0;
    if (!includeLoops) return r->duration;
    if (r->loops < 0) return -1;
    return r->duration * static_cast<float>(std::max(1, r->loops));
}

float Delay(Id id) {
    Record* r = Engine::Get().Live(id);
    return r ? r->delay : 0;
}

int Loops(Id id) {
    Record* r = Engine::Get().Live(id);
    return r ? r->loops : 0;
}

int CompletedLoops(Id id) {
    Record* r = Engine::Get().Live(id);
    return r ? r->completedLoops : 0;
}

void SetEase(Id id, Ease ease, float overshoot) {
    PLATFORM_DEBUG_CHECK(ease < Ease::Count && IsFinite(overshoot),
                         "tween: SetEase(" + std::to_string(static_cast<int>(ease)) + ", " +
                             std::to_string(overshoot) + "): no such ease");
    if (Record* r = Engine::Get().Live(id)) {
        r->ease = ease;
        r->overshoot = overshoot;
    }
}

void SetDelay(Id id, float seconds) {
    PLATFORM_DEBUG_CHECK(IsFinite(seconds) && seconds >= 0,
                         "tween: SetDelay(" + Seconds(seconds) + "): not a delay");
    Record* r = Engine::Get().Live(id);
    if (!r || r->started) return;
    // Insert folds the child's delay into its place on the timeline, so a delay set afterwards
    // would not move that place.
    PLATFORM_DEBUG_CHECK(r->parent == kNoIndex, "tween: SetDelay on a tween already in a sequence");
    r->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

void SetLoops(Id id, int loops, LoopType type) {
    Record* r = Engine::Get().Live(id);
    if (!r) return;
    // Insert works out the item's span and the sequence's duration from the loop count, and
    // neither is worked out again later.
    PLATFORM_DEBUG_CHECK(r->parent == kNoIndex, "tween: SetLoops on a tween already in a sequence");
    // Any negative count becomes -1 (endless), which other code here tests as loops < 0; 0 becomes
    // 1.
    r->loops = loops < 0 ? -1 : std::max(1, loops);
    r->loopType = type;
}

void SetRelative(Id id, bool relative) {
    if (Record* r = Engine::Get().Live(id); r && !r->started) r->relative = relative;
}

void SetUnscaled(Id id, bool unscaled) {
    if (Record* r = Engine::Get().Live(id)) r->unscaled = unscaled;
}

void SetTarget(Id id, Trackable* target) {
    PLATFORM_DEBUG_CHECK(!target || !target->destroyed(),
                         "tween: SetTarget to a target that is destroyed");
    if (Record* r = Engine::Get().Live(id)) {
        r->target = Handle<Trackable>(target);
        // A null target clears the flag, so the tween is no longer tied to the life of any target.
        r->hasTarget = target != nullptr;
    }
}

void SetLink(Id id, Trackable* link) {
    PLATFORM_DEBUG_CHECK(!link || !link->destroyed(),
                         "tween: SetLink to an object that is destroyed");
    if (Record* r = Engine::Get().Live(id)) {
        r->link = Handle<Trackable>(link);
        r->hasLink = link != nullptr;
    }
}

void SetHook(Id id, Hook hook, Callback fn) {
    Engine& e = Engine::Get();
    Record* r = e.Live(id);
    if (!r) return;
    switch (hook) {
        case Hook::Start:
            e.ReplaceCallback(r->onStart, std::move(fn));
            break;
        case Hook::Update:
            e.ReplaceCallback(r->onUpdate, std::move(fn));
            break;
        case Hook::StepComplete:
            e.ReplaceCallback(r->onStepComplete, std::move(fn));
            break;
        case Hook::Complete:
            e.ReplaceCallback(r->onComplete, std::move(fn));
            break;
    }
}

void From(Id id, bool relative) {
    Engine& e = Engine::Get();
    Record* r = e.Live(id);
    if (!r || r->isSequence || r->started || !r->driver) return;
    // MakeFrom works on the property at once, and getters and setters may hold raw pointers into
    // the target, so a dead target or link has to be ruled out first.
    if (!Engine::AnchorsAlive(*r)) return;
    Engine::Scope scope;
    if (!r->driver->MakeFrom(relative)) LogError("From is not available for this tween");
}

void Kill(Id id, bool complete) {
    Engine& e = Engine::Get();
    Engine::Scope scope;
    if (complete) Complete(id);
    // Looked up again because Complete may have ended the tween, or its callbacks killed it.
    // Endless and nested tweens are not completed, but are still killed here.
    if (e.Live(id)) e.MarkKilled(id.index);
}

void Complete(Id id) {
    Engine& e = Engine::Get();
    Record* r = e.LiveRoot(id);
    if (!r || r->loops < 0) return;
    Engine::Scope scope;
    // The end in record time, delay included: delay 1, duration 2 and 3 loops give 1 + 2 * 3 = 7.
    e.Move(id.index, r->delay + static_cast<double>(r->duration) * std::max(1, r->loops), true);
}

void Pause(Id id) {
    if (Record* r = Engine::Get().LiveRoot(id)) r->playing = false;
}

void Play(Id id) {
    if (Record* r = Engine::Get().LiveRoot(id)) r->playing = true;
}

void Goto(Id id, float position, bool andPlay) {
    PLATFORM_DEBUG_CHECK(IsFinite(position), "tween: Goto(" + Seconds(position) + "): not a time");
    Engine& e = Engine::Get();
    Record* r = e.LiveRoot(id);
    if (!r) return;
    Engine::Scope scope;
    // Position counts from the end of the delay, and negative values go to 0. With 0.0 as the
    // first argument, std::max also turns NaN into 0.
    e.Move(id.index, r->delay + std::max(0.0, static_cast<double>(position)), true);
    // Callbacks run by the move may have ended the tween, so the earlier pointer is not reused.
    if (andPlay)
        if (Record* again = e.LiveRoot(id)) again->playing = true;
}

namespace {
// Common entry check for the calls that build a sequence. Null means there is nothing to build on,
// and callers then return without changes.
Record* OpenSequence(Id seq, const char* what) {
    Record* s = Engine::Get().Live(seq);
    if (!s) return nullptr;
    PLATFORM_DEBUG_CHECK(s->isSequence,
                         std::string("tween: ") + what + " on a tween that is not a sequence",
                         nullptr);
    PLATFORM_DEBUG_CHECK(!s->started,
                         std::string("tween: ") + what + " on a sequence that has already started",
                         nullptr);
    return s;
}

// Keeps items sorted by start time. upper_bound places a new item after those with the same start,
// so ties stay in the order they were added: a 1 added to 0, 1, 1, 2 goes in before the 2.
void AddItem(Record& s, Item item) {
    auto at = std::upper_bound(s.items.begin(), s.items.end(), item.start,
                               [](double t, const Item& it) { return t < it.start; });
    s.items.insert(at, std::move(item));
}
}  // namespace

// Nests child in seq and stretches the sequence to cover it. With lastInsert 2 and duration 3,
// joining a tween of delay 0.5, duration 1 and 2 loops gives start 2.5, span 2 and a new duration
// of 4.5. For a join, time is ignored.
void Insert(Id seq, float time, Id child, bool isJoin) {
    PLATFORM_DEBUG_CHECK(isJoin || (IsFinite(time) && time >= 0),
                         "tween: Insert at " + Seconds(time) + ": not a time on the timeline");
    Engine& e = Engine::Get();
    Record* s = OpenSequence(seq, isJoin ? "Join" : "Insert");
    if (!s) return;
    Record* c = e.Live(child);
    if (!c) return;
    PLATFORM_DEBUG_CHECK(c != s, "tween: a sequence cannot contain itself");
    PLATFORM_DEBUG_CHECK(c->parent == kNoIndex, "tween: the tween is already in a sequence");
    PLATFORM_DEBUG_CHECK(!c->started, "tween: the tween has already started");
    // Walks from the sequence up to its root. Nesting an ancestor would close a loop of parents,
    // and climbs such as the one in IsPlaying would not end.
    for (Record* p = s; p->parent != kNoIndex; p = &e.At(p->parent))
        PLATFORM_DEBUG_CHECK(&e.At(p->parent) != c, "tween: a sequence cannot contain its parent");
    // A nested tween's delay moves its place on the timeline.
    double start = (isJoin ? s->lastInsert : std::max(0.0, static_cast<double>(time))) + c->delay;
    // The delay is already part of start, so it must be cleared only after that sum.
    c->delay = 0;
    // Has to come before the span, which a count of -1 would make negative.
    if (c->loops < 0) c->loops = 1;  // endless loops play once inside a sequence
    double span = static_cast<double>(c->duration) * c->loops;
    c->parent = seq.index;
    // A child paused earlier could not be resumed once nested, since Play reaches roots only.
    c->playing = true;
    e.MarkActiveDirty();
    AddItem(*s, Item{start, span, child, nullptr});
    // Includes the child's delay, so a following Join lines up with the moment the child really
    // begins.
    s->lastInsert = start;
    s->duration = static_cast<float>(std::max(static_cast<double>(s->duration), start + span));
}

// Duration is the end of everything added so far, intervals included. Whether seq is an unstarted
// sequence is checked in Insert.
void Append(Id seq, Id child) {
    Record* s = Engine::Get().Live(seq);
    if (!s) return;
    Insert(seq, s->duration, child, false);
}

void InsertCallback(Id seq, float time, Callback fn) {
    PLATFORM_DEBUG_CHECK(IsFinite(time) && time >= 0, "tween: InsertCallback at " + Seconds(time) +
                                                          ": not a time on the timeline");
    Record* s = OpenSequence(seq, "InsertCallback");
    if (!s || !fn) return;
    double start = std::max(0.0, static_cast<double>(time));
    // A callback is an item with no child and no length. Placed beyond the end it still extends
    // the sequence: at 5 in a sequence of 3 the duration becomes 5.
    AddItem(*s, Item{start, 0, Id{}, std::move(fn)});
    s->lastInsert = start;
    s->duration = static_cast<float>(std::max(static_cast<double>(s->duration), start));
}

void AppendCallback(Id seq, Callback fn) {
    Record* s = Engine::Get().Live(seq);
    if (!s) return;
    InsertCallback(seq, s->duration, std::move(fn));
}

void AppendInterval(Id seq, float seconds) {
    PLATFORM_DEBUG_CHECK(IsFinite(seconds) && seconds >= 0,
                         "tween: AppendInterval(" + Seconds(seconds) + "): not an interval");
    Record* s = OpenSequence(seq, "AppendInterval");
    // Written as a negated comparison so that NaN is turned away along with 0 and negative values.
    if (!s || !(seconds > 0)) return;
    // Must be read before duration grows. After an interval of 1 on a sequence of 2, Join lands at
    // 2, where the interval starts, and Append at 3, where it ends.
    s->lastInsert = s->duration;
    s->duration += seconds;
}

void PrependInterval(Id seq, float seconds) {
    PLATFORM_DEBUG_CHECK(IsFinite(seconds) && seconds >= 0,
                         "tween: PrependInterval(" + Seconds(seconds) + "): not an interval");
    Record* s = OpenSequence(seq, "PrependInterval");
    if (!s || !(seconds > 0)) return;
    // Every start moves by the same amount, so the list stays sorted; lastInsert moves too, so
    // Join still lines up with the same item.
    for (Item& it : s->items) it.start += seconds;
    s->lastInsert += seconds;
    s->duration += seconds;
}

}  // namespace detail

// ---- helpers of core.h ----------------------------------------------------------------------

Sequence NewSequence() {
    return Sequence(detail::CreateSequence());
}

namespace {
// The alpha (w) of a colour property.
struct AlphaAccess {
    SmallFunction<Vec4()> get;
    SmallFunction<void(Vec4)> set;
    float Get() { return get().w; }
    // Reads the whole colour afresh on each write, so changes made to r, g and b while the alpha
    // is tweening are kept.
    void Set(float a) {
        Vec4 c = get();
        c.w = a;
        set(c);
    }
};
}  // namespace

Tween ToAlpha(Trackable* target, SmallFunction<Vec4()> getColour,
              SmallFunction<void(Vec4)> setColour, float alpha, float duration) {
    PLATFORM_DEBUG_CHECK(getColour && setColour, "tween: ToAlpha: missing getter or setter",
                         Tween{});
    return Tween(detail::Create(target,
                                std::make_unique<detail::ValueDriver<float, AlphaAccess>>(
                                    AlphaAccess{std::move(getColour), std::move(setColour)}, alpha),
                                duration));
}

namespace {
class VirtualDriver final : public detail::Driver {
  public:
    VirtualDriver(float from, float to, SmallFunction<void(float)> fn)
        : from_(from), to_(to), fn_(std::move(fn)) {}
    // Both ends are given up front, so nothing is read from a property. Relative makes the end an
    // offset: from 2 to 3 ends at 5.
    void Start(bool relative) override {
        if (relative) to_ += from_;
    }
    void Apply(const detail::Eval& e) override {
        fn_(detail::ValueOps<float>::Interp(from_, to_, e.eased));
    }

  private:
    float from_, to_;
    SmallFunction<void(float)> fn_;
};
}  // namespace

// The link is stored as the tween's target, so KillTweens(link) finds it and SetLink can still add
// a second object.
Tween Virtual(float from, float to, float duration, SmallFunction<void(float)> onValue,
              Trackable* link) {
    PLATFORM_DEBUG_CHECK(IsFinite(from) && IsFinite(to),
                         "tween: Virtual from " + std::to_string(from) + " to " +
                             std::to_string(to) + ": not numbers",
                         Tween{});
    PLATFORM_DEBUG_CHECK(onValue, "tween: Virtual: missing value callback", Tween{});
    return Tween(detail::Create(link, std::make_unique<VirtualDriver>(from, to, std::move(onValue)),
                                duration));
}

// The wait is the tween's duration, not its delay: on the returned handle Delay() reads 0 and
// Duration() the wait. The call itself sits in the completion hook, so setting OnComplete on that
// handle replaces it.
Tween DelayedCall(float delay, detail::Callback fn, Trackable* link) {
    Tween t(detail::Create(link, std::make_unique<detail::NullDriver>(), delay));
    t.SetEase(Ease::Linear).OnComplete(std::move(fn));
    return t;
}

int KillTweens(const Trackable* target, bool complete) {
    detail::Engine& e = detail::Engine::Get();
    return e.ForTarget(target, [&](uint32_t index) {
        detail::Record& r = e.At(index);
        if (complete && r.parent == detail::kNoIndex) detail::Complete(e.IdOf(index));
        // Completing may have run callbacks that ended this tween, so its state is read again by
        // index. Nested tweens come here without being completed.
        if (e.At(index).used && !e.At(index).killed) e.MarkKilled(index);
    });
}

int CompleteTweens(const Trackable* target) {
    detail::Engine& e = detail::Engine::Get();
    // Counted separately because the engine's walk also visits nested and endless tweens, which
    // are skipped here.
    int n = 0;
    e.ForTarget(target, [&](uint32_t index) {
        detail::Record& r = e.At(index);
        if (r.parent != detail::kNoIndex || r.loops < 0) return;
        ++n;
        detail::Complete(e.IdOf(index));
    });
    return n;
}

// The visitor does nothing; only the number of tweens found matters, and nested ones count.
bool IsTweening(const Trackable* target) {
    return detail::Engine::Get().ForTarget(target, [](uint32_t) {}) > 0;
}

int ActiveCount() {
    return detail::Engine::Get().CountRoots();
}

void KillAll(bool complete) {
    detail::Engine& e = detail::Engine::Get();
    detail::Engine::Scope scope;
    // Fixed before the loop, so records that callbacks add beyond this count are not visited.
    size_t n = e.RecordCount();
    for (size_t i = 0; i < n; ++i) {
        detail::Record& r = e.At(static_cast<uint32_t>(i));
        // Nested tweens are left to the sequence that holds them, whose kill takes them along.
        if (!r.used || r.killed || r.parent != detail::kNoIndex) continue;
        detail::Kill(e.IdOf(static_cast<uint32_t>(i)), complete);
    }
}

void Update(float scaledDelta, float unscaledDelta) {
    detail::Engine::Get().Update(scaledDelta, unscaledDelta);
}

}  // namespace platform::tween
