#include "platform/tween/core.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/runtime.h"

namespace platform::tween {
namespace detail {
namespace {

// Times compare with this tolerance (seconds), so that N frames of 1/60 s reach N/60 s.
constexpr double kEps = 1e-5;
// At most this many loop-end callbacks per step (a huge step over a tiny loop skips the rest).
constexpr int kMaxLoopEvents = 64;

// A place on a sequence's timeline: a nested tween or sequence, or a callback.
struct Item {
    double start = 0;
    double span = 0;  // nested tween's delay + all its loops; 0 for callbacks
    Id child;         // kNoIndex: a callback
    Callback fn;
};

struct Record {
    uint32_t generation = 1;
    bool used = false;
    bool isSequence = false;
    bool killed = false;
    bool playing = true;
    bool started = false;
    bool completed = false;  // at its end (nested: in the current pass of the parent)
    bool relative = false;
    bool unscaled = false;
    bool hasTarget = false;
    bool hasLink = false;
    bool fresh = true;  // sequences: callbacks at the start of the current pass are still due
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    uint32_t parent = kNoIndex;
    uint32_t stamp = 0;  // bumped on every move: a callback that moves the record stops the outer
    float delay = 0;
    float duration = 0;  // one loop, seconds
    int loops = 1;       // -1: endless
    int completedLoops = 0;
    int passLoop = 0;       // sequences: the loop whose pass was rendered last
    double passTime = 0;    // sequences: the timeline position rendered last
    double lastInsert = 0;  // sequences: where Join puts the next tween
    double elapsed = 0;     // seconds since the tween began, delay included
    uint64_t serial = 0;    // creation order
    Handle<Trackable> target;
    Handle<Trackable> link;
    std::unique_ptr<Driver> driver;
    std::vector<Item> items;  // sequences, sorted by start (ties in insertion order)
    Callback onStart, onUpdate, onStepComplete, onComplete;
};

class Engine {
  public:
    static Engine& Get() {
        // Never destroyed: handles in other statics may ask about tweens during exit.
        static Engine* engine = new Engine;
        return *engine;
    }

    // Open while the engine runs code that may call back into it; when the outermost scope
    // closes, killed records are released. Records are never freed while a callback of theirs
    // could be running.
    struct Scope {
        Scope() { ++Get().depth_; }
        ~Scope() {
            Engine& e = Get();
            if (--e.depth_ == 0) e.Sweep();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    Record* Find(Id id) {
        if (id.index >= records_.size()) return nullptr;
        Record* r = records_[id.index].get();
        return r->used && r->generation == id.generation ? r : nullptr;
    }
    Record* Live(Id id) {
        Record* r = Find(id);
        return r && !r->killed ? r : nullptr;
    }
    Record* LiveRoot(Id id) {
        Record* r = Live(id);
        return r && r->parent == kNoIndex ? r : nullptr;
    }
    Record& At(uint32_t index) { return *records_[index]; }
    Id IdOf(uint32_t index) { return {index, records_[index]->generation}; }

    Id Alloc(bool sequence) {
        Register();
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(records_.size());
            records_.push_back(std::make_unique<Record>());
        }
        Record& r = *records_[index];
        r.used = true;
        r.serial = nextSerial_++;
        r.isSequence = sequence;
        r.ease = sequence ? Ease::Linear : DefaultEase();
        if (sequence && r.items.capacity() == 0) {
            if (!spareItems_.empty()) {
                r.items.swap(spareItems_.back());
                spareItems_.pop_back();
            } else {
                r.items.reserve(8);
            }
        }
        active_.push_back(index);
        return {index, r.generation};
    }

    void MarkKilled(uint32_t index) {
        Record& r = *records_[index];
        if (!r.used || r.killed) return;
        r.killed = true;
        doomed_.push_back(index);
        activeDirty_ = true;
        for (const Item& it : r.items)
            if (it.child.index != kNoIndex && Find(it.child)) MarkKilled(it.child.index);
    }
    // A record left the root list (nested in a sequence).
    void MarkActiveDirty() { activeDirty_ = true; }
    // Replaces a callback; the old one may be running right now, so it lives until the sweep.
    void ReplaceCallback(Callback& slot, Callback fn) {
        Callback old = std::move(slot);
        slot = std::move(fn);
        if (old && depth_ > 0) retired_.push_back(std::move(old));
    }

    static bool AnchorsAlive(const Record& r) {
        return (!r.hasTarget || r.target.alive()) && (!r.hasLink || r.link.alive());
    }

    bool Move(uint32_t index, double newElapsed, bool callbacks);
    void Update(float scaled, float unscaled);
    void ResetAll();

    // Runs fn on every live record (nested ones too) whose target is `target`; returns how many
    // there were when it began (fn may kill some of the others, e.g. a sequence its tweens).
    template <class F>
    int ForTarget(const Trackable* target, F&& fn) {
        if (!target) return 0;
        Scope scope;
        const uint64_t before = nextSerial_;  // tweens made by fn are left alone
        auto matches = [&](size_t i) {
            const Record& r = *records_[i];
            return r.used && !r.killed && r.serial < before && r.hasTarget &&
                   r.target.get() == target;
        };
        const size_t n = records_.size();
        int count = 0;
        for (size_t i = 0; i < n; ++i) count += matches(i) ? 1 : 0;
        for (size_t i = 0; i < n; ++i)
            if (matches(i)) fn(static_cast<uint32_t>(i));
        return count;
    }
    int CountRoots() const {
        int n = 0;
        for (const auto& r : records_)
            if (r->used && !r->killed && r->parent == kNoIndex) ++n;
        return n;
    }
    size_t RecordCount() const { return records_.size(); }

    void Register() {
        if (registered_) return;
        registered_ = true;
        Runtime::Systems s;
        s.order = SystemOrder::Tweens;
        s.tweens = [](float scaled, float unscaled) { Get().Update(scaled, unscaled); };
        s.reset = [] { Get().ResetAll(); };
        Runtime::InstallSystem(std::move(s));
    }

  private:
    Engine() {
        records_.reserve(256);
        active_.reserve(256);
        doomed_.reserve(64);
        free_.reserve(256);
        spareItems_.reserve(256);
        // Records and sequence lists made up front, so the tweens of a busy frame find them
        // waiting. The free list hands them out lowest index first, as growing would.
        for (uint32_t i = 0; i < kMadeUpFront; ++i) records_.push_back(std::make_unique<Record>());
        for (uint32_t i = kMadeUpFront; i-- > 0;) free_.push_back(i);
        for (int i = 0; i < 32; ++i) {
            spareItems_.emplace_back();
            spareItems_.back().reserve(8);
        }
    }
    static constexpr uint32_t kMadeUpFront = 128;
    void Sweep();
    void Release(uint32_t index);
    bool ApplyValue(uint32_t index, int loop, double local);
    bool RenderSequence(uint32_t index, int loop, double local, bool callbacks, uint32_t stamp);
    bool RenderRange(uint32_t index, double from, double to, bool callbacks, uint32_t stamp);

    std::vector<std::unique_ptr<Record>> records_;  // the pool; a record's address never changes
    std::vector<uint32_t> free_;                    // released records, ready for reuse
    std::vector<uint32_t> active_;   // root records in creation order (the update order)
    std::vector<uint32_t> doomed_;   // killed, released at the next sweep
    std::vector<Callback> retired_;  // replaced callbacks, released at the next sweep
    std::vector<std::vector<Item>> spareItems_;  // emptied item lists of released sequences
    uint64_t nextSerial_ = 1;
    bool activeDirty_ = false;
    bool registered_ = false;
    int depth_ = 0;
};

void Engine::Release(uint32_t index) {
    Record& r = *records_[index];
    // The owned parts are moved out first and die at the end of this function: their
    // destructors may call back into the engine (the sweep keeps that deferred).
    std::unique_ptr<Driver> driver = std::move(r.driver);
    Callback a = std::move(r.onStart), b = std::move(r.onUpdate), c = std::move(r.onStepComplete),
             d = std::move(r.onComplete);
    std::vector<Item> items = std::move(r.items);
    uint32_t generation = r.generation + 1;
    if (generation == 0) generation = 1;
    r = Record{};
    r.generation = generation;
    items.clear();
    // The item storage is kept for the next sequence made (whichever record it gets).
    if (items.capacity() > 0) spareItems_.push_back(std::move(items));
    free_.push_back(index);
}

void Engine::Sweep() {
    if (doomed_.empty() && !activeDirty_ && retired_.empty()) return;
    ++depth_;
    std::vector<Callback> retired;
    retired.swap(retired_);
    retired.clear();
    for (size_t i = 0; i < doomed_.size(); ++i) Release(doomed_[i]);
    doomed_.clear();
    size_t w = 0;
    for (uint32_t index : active_) {
        const Record& r = *records_[index];
        if (r.used && !r.killed && r.parent == kNoIndex) active_[w++] = index;
    }
    active_.resize(w);
    activeDirty_ = false;
    --depth_;
    if (!doomed_.empty() || !retired_.empty()) Sweep();  // destructors killed more
}

void Engine::ResetAll() {
    for (size_t i = 0; i < records_.size(); ++i)
        if (records_[i]->used && !records_[i]->killed) {
            Record& r = *records_[i];
            r.killed = true;
            doomed_.push_back(static_cast<uint32_t>(i));
            activeDirty_ = true;
        }
    if (depth_ == 0) Sweep();
    SetDefaultEase(Ease::OutQuad);
}

void Engine::Update(float scaled, float unscaled) {
    Scope scope;
    // Tweens made during this phase are appended past `n` and start in the next phase.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        uint32_t index = active_[i];
        Record& r = *records_[index];
        if (!r.used || r.killed || r.parent != kNoIndex) continue;
        if (!AnchorsAlive(r)) {
            MarkKilled(index);
            continue;
        }
        if (!r.playing) continue;
        double dt = r.unscaled ? unscaled : scaled;
        if (dt <= 0) continue;
        Move(index, r.elapsed + dt, true);
    }
}

bool Engine::ApplyValue(uint32_t index, int loop, double local) {
    Record& r = *records_[index];
    if (!r.driver) return true;
    if (!AnchorsAlive(r)) {
        MarkKilled(index);
        return false;
    }
    float frac = r.duration > kEps ? static_cast<float>(local / r.duration) : 1.0f;
    frac = std::clamp(frac, 0.0f, 1.0f);
    bool backward = r.loopType == LoopType::Yoyo && loop % 2 == 1;
    float raw = backward ? 1.0f - frac : frac;
    Eval e{raw,    Evaluate(r.ease, raw, r.overshoot),
           loop,   r.loopType == LoopType::Incremental,
           r.ease, r.overshoot};
    r.driver->Apply(e);
    return true;
}

// Moves a record to `newElapsed` seconds (delay included) and runs what lies on the way. Returns
// false when the record was killed, or moved again by one of its callbacks.
bool Engine::Move(uint32_t index, double newElapsed, bool callbacks) {
    Record& r = *records_[index];
    const uint32_t stamp = ++r.stamp;
    auto stale = [&] { return r.killed || r.stamp != stamp; };
    const bool finite = r.loops >= 0;
    const int loops = finite ? std::max(1, r.loops) : 0;
    const double D = r.duration;
    if (newElapsed < 0) newElapsed = 0;
    if (finite) newElapsed = std::min(newElapsed, r.delay + D * loops);
    const double oldElapsed = r.elapsed;
    r.elapsed = newElapsed;

    double pos;
    if (newElapsed + kEps < r.delay) {
        // Still waiting, or moved back into the delay: show the start if it had begun.
        if (!r.started || newElapsed >= oldElapsed) return true;
        pos = 0;
        callbacks = false;
    } else {
        if (!r.started) {
            if (!AnchorsAlive(r)) {
                MarkKilled(index);
                return false;
            }
            r.started = true;
            if (r.driver) r.driver->Start(r.relative);
            if (callbacks && r.onStart) {
                r.onStart();
                if (stale()) return false;
            }
        }
        pos = std::max(0.0, newElapsed - r.delay);
    }

    // loopsDone: loops fully played; (loop, local): the loop and the time within it to show.
    int loopsDone = 0, loop = 0;
    double local = D;
    bool complete = false;
    if (D <= kEps) {
        complete = finite;
        loopsDone = finite ? loops : 0;
        loop = finite ? loops - 1 : 0;
    } else {
        double q = std::floor((pos + kEps) / D);
        double cap = finite ? loops : 1e9;
        loopsDone = static_cast<int>(std::min(q, cap));
        if (finite && loopsDone >= loops) {
            complete = true;
            loopsDone = loops;
            loop = loops - 1;
        } else {
            double boundary = loopsDone * D;
            if (loopsDone > 0 && pos - boundary <= kEps) {
                loop = loopsDone - 1;  // exactly at the end of a loop: show that end
            } else {
                loop = loopsDone;
                local = std::clamp(pos - boundary, 0.0, D);
            }
        }
    }

    if (r.isSequence) {
        if (!RenderSequence(index, loop, local, callbacks, stamp)) return false;
    } else if (!ApplyValue(index, loop, local)) {
        return false;
    }
    if (callbacks && r.onUpdate) {
        r.onUpdate();
        if (stale()) return false;
    }
    if (loopsDone > r.completedLoops) {
        int events = std::min(loopsDone - r.completedLoops, kMaxLoopEvents);
        r.completedLoops = loopsDone;
        for (int k = 0; callbacks && r.onStepComplete && k < events; ++k) {
            r.onStepComplete();
            if (stale()) return false;
        }
    } else {
        r.completedLoops = loopsDone;
    }
    if (!complete) {
        r.completed = false;
        return true;
    }
    if (!r.completed) {
        r.completed = true;
        if (callbacks && r.onComplete) {
            r.onComplete();
            if (stale()) return false;
        }
    }
    if (r.parent == kNoIndex) MarkKilled(index);
    return true;
}

bool Engine::RenderSequence(uint32_t index, int loop, double local, bool callbacks,
                            uint32_t stamp) {
    Record& r = *records_[index];
    auto stale = [&] { return r.killed || r.stamp != stamp; };
    const double D = r.duration;
    const bool yoyo = r.loopType == LoopType::Yoyo;
    auto backward = [&](int lp) { return yoyo && lp % 2 == 1; };
    auto passEnd = [&](int lp) { return backward(lp) ? 0.0 : D; };
    auto timelineAt = [&](int lp, double loc) {
        if (D <= kEps) return D;
        if (r.ease == Ease::Linear) return backward(lp) ? D - loc : loc;  // no float round trip
        float raw = static_cast<float>(loc / D);
        if (backward(lp)) raw = 1.0f - raw;
        return std::clamp(static_cast<double>(Evaluate(r.ease, raw, r.overshoot)) * D, 0.0, D);
    };

    if (loop < r.passLoop) {
        // Moved back to an earlier loop: back to the start, then forward without callbacks.
        if (!RenderRange(index, r.passTime, 0.0, false, stamp)) return false;
        r.passLoop = 0;
        r.passTime = 0;
        r.fresh = true;
        callbacks = false;
    }
    while (r.passLoop < loop) {
        if (!RenderRange(index, r.passTime, passEnd(r.passLoop), callbacks, stamp)) return false;
        ++r.passLoop;
        if (r.passLoop > r.completedLoops) {
            r.completedLoops = r.passLoop;
            if (callbacks && r.onStepComplete) {
                r.onStepComplete();
                if (stale()) return false;
            }
        }
        if (yoyo) {
            r.passTime = passEnd(r.passLoop - 1);
        } else {
            // Restart: every nested tween goes back to its start, latest first.
            if (!RenderRange(index, D, 0.0, false, stamp)) return false;
            r.passTime = 0;
        }
        r.fresh = true;
        if (loop - r.passLoop > 2) {
            // A long jump: passes of the same parity start from the same state.
            r.passLoop += (loop - r.passLoop - 1) / 2 * 2;
            r.completedLoops = std::max(r.completedLoops, r.passLoop);
        }
    }
    double to = timelineAt(loop, local);
    if (!RenderRange(index, r.passTime, to, callbacks, stamp)) return false;
    r.passTime = to;
    return true;
}

// Moves a sequence's timeline from `from` to `to` (seconds, one pass): the nested tweens whose
// span meets the way are moved to their matching time, in timeline order (reverse order when
// going backwards), and callbacks on the way run.
bool Engine::RenderRange(uint32_t index, double from, double to, bool callbacks, uint32_t stamp) {
    Record& r = *records_[index];
    auto stale = [&] { return r.killed || r.stamp != stamp; };
    const bool forward = to >= from;
    const double lo = std::min(from, to), hi = std::max(from, to);
    const bool inclusive = r.fresh;
    r.fresh = false;
    const size_t n = r.items.size();
    for (size_t step = 0; step < n; ++step) {
        size_t k = forward ? step : n - 1 - step;
        const Item& it = r.items[k];
        if (it.start > hi + kEps) {
            if (forward) break;
            continue;
        }
        if (it.child.index == kNoIndex) {
            bool due = forward ? (inclusive ? it.start >= lo - kEps : it.start > lo + kEps)
                               : (inclusive ? it.start <= hi + kEps : it.start < hi - kEps) &&
                                     it.start >= lo - kEps;
            if (due && callbacks && it.fn) {
                // Safe to call in place: a started sequence's items never change, and records
                // are only released when no callback is running.
                it.fn();
                if (stale()) return false;
            }
            continue;
        }
        if (it.start + it.span < lo - kEps) continue;
        if (!Live(it.child)) continue;
        uint32_t child = it.child.index;
        // Within the tolerance of either end counts as that end.
        double at = to - it.start;
        at = at < kEps ? 0.0 : at > it.span - kEps ? it.span : at;
        Move(child, at, callbacks);
        if (stale()) return false;
    }
    return true;
}

// The tween phase is installed when the program starts, not only with the first tween: its row of
// the system table comes first, and the engine's defaults are reset from the first Runtime::Reset.
[[maybe_unused]] const bool g_registered = [] {
    Engine::Get().Register();
    return true;
}();

}  // namespace

// ---- the interface of core.h ----------------------------------------------------------------

void LogError(const char* what) {
    Log::Error(std::string("tween: ") + what);
}

Id Create(Trackable* target, std::unique_ptr<Driver> driver, float duration) {
    Engine& e = Engine::Get();
    Id id = e.Alloc(false);
    Record& r = e.At(id.index);
    r.driver = std::move(driver);
    r.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    if (target) {
        r.target = Handle<Trackable>(target);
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

float Elapsed(Id id, bool includeLoops) {
    Record* r = Engine::Get().Live(id);
    if (!r) return 0;
    double pos = std::max(0.0, r->elapsed - r->delay);
    if (includeLoops || r->duration <= 0) return static_cast<float>(includeLoops ? pos : 0);
    if (r->completed) return r->duration;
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
    if (Record* r = Engine::Get().Live(id); r && ease < Ease::Count) {
        r->ease = ease;
        r->overshoot = overshoot;
    }
}

void SetDelay(Id id, float seconds) {
    Record* r = Engine::Get().Live(id);
    if (!r || r->started) return;
    if (r->parent != kNoIndex) return LogError("SetDelay on a tween already in a sequence");
    r->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

void SetLoops(Id id, int loops, LoopType type) {
    Record* r = Engine::Get().Live(id);
    if (!r) return;
    if (r->parent != kNoIndex) return LogError("SetLoops on a tween already in a sequence");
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
    if (Record* r = Engine::Get().Live(id)) {
        r->target = Handle<Trackable>(target);
        r->hasTarget = target != nullptr;
    }
}

void SetLink(Id id, Trackable* link) {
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
    if (!Engine::AnchorsAlive(*r)) return;
    Engine::Scope scope;
    if (!r->driver->MakeFrom(relative)) LogError("From is not available for this tween");
}

void Kill(Id id, bool complete) {
    Engine& e = Engine::Get();
    Engine::Scope scope;
    if (complete) Complete(id);
    if (e.Live(id)) e.MarkKilled(id.index);
}

void Complete(Id id) {
    Engine& e = Engine::Get();
    Record* r = e.LiveRoot(id);
    if (!r || r->loops < 0) return;
    Engine::Scope scope;
    e.Move(id.index, r->delay + static_cast<double>(r->duration) * std::max(1, r->loops), true);
}

void Pause(Id id) {
    if (Record* r = Engine::Get().LiveRoot(id)) r->playing = false;
}

void Play(Id id) {
    if (Record* r = Engine::Get().LiveRoot(id)) r->playing = true;
}

void Goto(Id id, float position, bool andPlay) {
    Engine& e = Engine::Get();
    Record* r = e.LiveRoot(id);
    if (!r) return;
    Engine::Scope scope;
    e.Move(id.index, r->delay + std::max(0.0, static_cast<double>(position)), true);
    if (andPlay)
        if (Record* again = e.LiveRoot(id)) again->playing = true;
}

namespace {
Record* OpenSequence(Id seq, const char* what) {
    Record* s = Engine::Get().Live(seq);
    if (!s) return nullptr;
    if (!s->isSequence) {
        LogError((std::string(what) + " on a tween that is not a sequence").c_str());
        return nullptr;
    }
    if (s->started) {
        LogError((std::string(what) + " on a sequence that has already started").c_str());
        return nullptr;
    }
    return s;
}

void AddItem(Record& s, Item item) {
    auto at = std::upper_bound(s.items.begin(), s.items.end(), item.start,
                               [](double t, const Item& it) { return t < it.start; });
    s.items.insert(at, std::move(item));
}
}  // namespace

void Insert(Id seq, float time, Id child, bool isJoin) {
    Engine& e = Engine::Get();
    Record* s = OpenSequence(seq, isJoin ? "Join" : "Insert");
    if (!s) return;
    Record* c = e.Live(child);
    if (!c) return;
    if (c == s) return LogError("a sequence cannot contain itself");
    if (c->parent != kNoIndex) return LogError("the tween is already in a sequence");
    if (c->started) return LogError("the tween has already started");
    for (Record* p = s; p->parent != kNoIndex; p = &e.At(p->parent))
        if (&e.At(p->parent) == c) return LogError("a sequence cannot contain its parent");
    // A nested tween's delay moves its place on the timeline.
    double start = (isJoin ? s->lastInsert : std::max(0.0, static_cast<double>(time))) + c->delay;
    c->delay = 0;
    if (c->loops < 0) c->loops = 1;  // endless loops play once inside a sequence
    double span = static_cast<double>(c->duration) * c->loops;
    c->parent = seq.index;
    c->playing = true;
    e.MarkActiveDirty();
    AddItem(*s, Item{start, span, child, nullptr});
    s->lastInsert = start;
    s->duration = static_cast<float>(std::max(static_cast<double>(s->duration), start + span));
}

void Append(Id seq, Id child) {
    Record* s = Engine::Get().Live(seq);
    if (!s) return;
    Insert(seq, s->duration, child, false);
}

void InsertCallback(Id seq, float time, Callback fn) {
    Record* s = OpenSequence(seq, "InsertCallback");
    if (!s || !fn) return;
    double start = std::max(0.0, static_cast<double>(time));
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
    Record* s = OpenSequence(seq, "AppendInterval");
    if (!s || !(seconds > 0)) return;
    s->lastInsert = s->duration;
    s->duration += seconds;
}

void PrependInterval(Id seq, float seconds) {
    Record* s = OpenSequence(seq, "PrependInterval");
    if (!s || !(seconds > 0)) return;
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
    void Set(float a) {
        Vec4 c = get();
        c.w = a;
        set(c);
    }
};
}  // namespace

Tween ToAlpha(Trackable* target, SmallFunction<Vec4()> getColour,
              SmallFunction<void(Vec4)> setColour, float alpha, float duration) {
    if (!getColour || !setColour) {
        detail::LogError("ToAlpha: missing getter or setter");
        return {};
    }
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

Tween Virtual(float from, float to, float duration, SmallFunction<void(float)> onValue,
              Trackable* link) {
    if (!onValue) {
        detail::LogError("Virtual: missing value callback");
        return {};
    }
    return Tween(detail::Create(link, std::make_unique<VirtualDriver>(from, to, std::move(onValue)),
                                duration));
}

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
        if (e.At(index).used && !e.At(index).killed) e.MarkKilled(index);
    });
}

int CompleteTweens(const Trackable* target) {
    detail::Engine& e = detail::Engine::Get();
    int n = 0;
    e.ForTarget(target, [&](uint32_t index) {
        detail::Record& r = e.At(index);
        if (r.parent != detail::kNoIndex || r.loops < 0) return;
        ++n;
        detail::Complete(e.IdOf(index));
    });
    return n;
}

bool IsTweening(const Trackable* target) {
    return detail::Engine::Get().ForTarget(target, [](uint32_t) {}) > 0;
}

int ActiveCount() {
    return detail::Engine::Get().CountRoots();
}

void KillAll(bool complete) {
    detail::Engine& e = detail::Engine::Get();
    detail::Engine::Scope scope;
    size_t n = e.RecordCount();
    for (size_t i = 0; i < n; ++i) {
        detail::Record& r = e.At(static_cast<uint32_t>(i));
        if (!r.used || r.killed || r.parent != detail::kNoIndex) continue;
        detail::Kill(e.IdOf(static_cast<uint32_t>(i)), complete);
    }
}

void Update(float scaledDelta, float unscaledDelta) {
    detail::Engine::Get().Update(scaledDelta, unscaledDelta);
}

}  // namespace platform::tween
