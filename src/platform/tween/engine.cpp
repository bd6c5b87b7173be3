#include "platform/tween/engine.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/runtime.h"

namespace platform::tween::detail {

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

}  // namespace platform::tween::detail
