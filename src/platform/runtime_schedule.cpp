// The runtime's routines (coroutines stepped once a frame after the frame hooks) and its delayed
// and repeating calls (after the routines), both owned by a component and stopped with it. The
// rest of the runtime is in runtime.cpp.
#include <algorithm>
#include <string>

#include "platform/check.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/runtime.h"
#include "platform/time.h"

namespace platform {

// ---- routines ------------------------------------------------------------------------------

RoutineId Runtime::StartRoutine(Component* owner, Routine routine) {
    // An empty routine gives the id 0 without reaching the owner check.
    if (!routine.valid()) return 0;
    PLATFORM_DEBUG_CHECK(
        owner && owner->hookEnabled_,
        "routine: cannot start a routine on a component that is not active and enabled", 0);
    RoutineId id = nextRoutineId_++;
    // The list entry takes over the coroutine handle here; the clean-up at the end of RunRoutines
    // later destroys it.
    routines_.push_back({routine.Release(), Handle<Component>(owner), id, false});
    // The routine runs up to its first wait before StartRoutine returns, with no readiness test
    // because it has not waited on anything yet.
    StepRoutine(routines_.size() - 1, false);
    return id;
}

// Only marks the entry, because the routine may be the one running now and its frame cannot be
// destroyed under it. Both the id and the owner must match.
void Runtime::StopRoutine(Component* owner, RoutineId id) {
    for (auto& e : routines_)
        if (e.id == id && e.owner == owner) e.stopped = true;
}

void Runtime::StopRoutines(Component* owner) {
    // Entries whose owner is already gone are marked too, whichever component asks.
    for (auto& e : routines_)
        if (e.owner.get() == owner || !e.owner) e.stopped = true;
}

int Runtime::routineCount() const {
    int n = 0;
    // Finished routines stay in the list until the next clean-up, so they have to be left out of
    // the count.
    for (const auto& e : routines_)
        if (!e.stopped && e.handle && !e.handle.done()) ++n;
    return n;
}

void Runtime::StepRoutine(size_t index, bool checkReady) {
    using H = Routine::handle_type;
    // The chain from the started routine down to the innermost one it waits on. Entries are only
    // appended while routines run (compaction happens after the routine phase), so `index` stays
    // valid across resumes.
    constexpr int kMaxNesting = 32;
    // If A waits on B and B waits on C, the chain is A, B, C with depth 3, and C is the one tested
    // and resumed.
    H chain[kMaxNesting];
    int depth = 0;
    chain[depth++] = routines_[index].handle;
    while (depth < kMaxNesting && chain[depth - 1].promise().wait == Routine::Wait::Child &&
           chain[depth - 1].promise().child) {
        chain[depth] = chain[depth - 1].promise().child;
        ++depth;
    }
    // Only the innermost routine's wait matters, since the outer ones are waiting for it to
    // finish.
    if (checkReady) {
        const auto& p = chain[depth - 1].promise();
        int64_t frame = Time::frameCount();
        bool ready = true;
        switch (p.wait) {
            case Routine::Wait::None:
                ready = true;
                break;
            case Routine::Wait::Frame:
                // With p.frame at 10 the routine goes on at frame 11 at the earliest, even if this
                // phase comes round during frame 10.
                ready = frame > p.frame;
                break;
            case Routine::Wait::Scaled:
                // A timed wait also needs a later frame, so a wait of zero seconds still gives up
                // the rest of this frame. The epsilon keeps rounding in the clock from costing one
                // more frame.
                ready = frame > p.frame && scaledClock_ + kTimeEpsilon >= p.until;
                break;
            case Routine::Wait::Unscaled:
                ready = frame > p.frame && unscaledClock_ + kTimeEpsilon >= p.until;
                break;
            case Routine::Wait::Child:
                ready = true;
                break;
        }
        if (!ready) return;
    }
    for (;;) {
        H h = chain[depth - 1];
        // Cleared before resuming, so that the wait read afterwards is one set during this run and
        // not an old one.
        h.promise().wait = Routine::Wait::None;
        h.resume();
        // The resumed code may have started routines, which can move the list's storage, so the
        // entry is looked up again by index. If it was stopped meanwhile, its handles are left for
        // the clean-up.
        if (routines_[index].stopped) return;
        if (h.done()) {
            if (depth == 1) return;  // finished; removed by the routine phase
            --depth;
            // The link goes before the child's frame does, otherwise the clean-up would follow it
            // and destroy the child twice.
            chain[depth - 1].promise().child = {};
            h.destroy();
            continue;  // the outer routine goes on at once
        }
        if (h.promise().wait == Routine::Wait::Child && h.promise().child) {
            // With 32 routines in the chain, the next nested one is not started. It stays linked
            // as a child, so the clean-up destroys it with the rest.
            if (depth == kMaxNesting) {
                Log::Error("routine: routines nested too deeply; stopping this one");
                routines_[index].stopped = true;
                return;
            }
            chain[depth++] = h.promise().child;  // a nested routine starts at once
            continue;
        }
        return;
    }
}

void Runtime::RunRoutines() {
    // The count is taken first: routines started during this phase had their first step in
    // StartRoutine and must not get a second one in the same pass.
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        auto& e = routines_[i];
        if (e.stopped || !e.handle || e.handle.done()) continue;
        // Disabling the owner ends the routine for good; enabling it again does not take the
        // routine up where it left off.
        if (!e.owner || !e.owner->hookEnabled_) {
            e.stopped = true;
            continue;
        }
        StepRoutine(i, true);
    }
    // Drop finished and stopped routines (and the nested ones they were waiting on).
    size_t w = 0;
    for (size_t r = 0; r < routines_.size(); ++r) {
        auto& e = routines_[r];
        if (e.stopped || !e.handle || e.handle.done()) {
            Routine::handle_type h = e.handle;
            while (h) {
                // The child link is stored in the frame about to be destroyed, so it is read
                // first.
                Routine::handle_type child = h.promise().child;
                h.destroy();
                h = child;
            }
        } else {
            routines_[w++] = e;
        }
    }
    routines_.resize(w);
}

// ---- delayed and repeating calls -----------------------------------------------------------

uint64_t Runtime::AddCall(Component* owner, std::function<void()> fn, float delay, float period,
                          bool repeating, std::string key) {
    PLATFORM_DEBUG_CHECK(
        owner && owner->hookEnabled_,
        "call: cannot schedule a call on a component that is not active and enabled", 0);
    PLATFORM_DEBUG_CHECK(IsFinite(delay) && IsFinite(period),
                         "call: \"" + key + "\" scheduled after " + std::to_string(delay) +
                             " s every " + std::to_string(period) + " s: not a number",
                         0);
    auto call = std::make_unique<Call>();
    call->fn = std::move(fn);
    call->owner = Handle<Component>(owner);
    // A negative delay counts as zero, which makes the call due at the current clock.
    call->due = scaledClock_ + std::max(0.0f, delay);
    call->period = period;
    call->repeating = repeating;
    call->cancelled = false;
    call->id = nextCallId_++;
    call->key = std::move(key);
    // The id is read before the move empties `call`. During RunCalls the new call goes to
    // newCalls_, so the list being walked does not grow and the call waits for the next pass.
    uint64_t id = call->id;
    (runningCalls_ ? newCalls_ : calls_).push_back(std::move(call));
    return id;
}

// A null key or a zero id matches everything; when both are given, both must match. Calls are only
// marked, since one of them may be running, and RunCalls removes them.
void Runtime::CancelCalls(Component* owner, const std::string* key, uint64_t id) {
    auto cancel = [&](std::vector<std::unique_ptr<Call>>& list) {
        for (auto& c : list) {
            if (c->owner.get() != owner) continue;
            if (key && c->key != *key) continue;
            if (id && c->id != id) continue;
            c->cancelled = true;
        }
    };
    cancel(calls_);
    cancel(newCalls_);
}

bool Runtime::HasCalls(const Component* owner, const std::string* key) const {
    auto any = [&](const std::vector<std::unique_ptr<Call>>& list) {
        for (auto& c : list)
            if (!c->cancelled && c->owner.get() == owner && (!key || c->key == *key)) return true;
        return false;
    };
    return any(calls_) || any(newCalls_);
}

void Runtime::RunCalls() {
    runningCalls_ = true;
    for (size_t i = 0; i < calls_.size(); ++i) {
        Call& c = *calls_[i];
        int guard = 0;
        // A repeating call catches up on missed periods: due at 1.0 with a period of 0.1, it runs
        // three times at clock 1.25 and is next due at 1.3. The guard limits one call to 1000 runs
        // in a pass.
        while (!c.cancelled && c.due <= scaledClock_ + kTimeEpsilon && guard++ < 1000) {
            // Tested before each run, because the previous run may have disabled or destroyed the
            // owner.
            if (!c.owner || !c.owner->hookEnabled_) {
                c.cancelled = true;
                break;
            }
            // The next due time or the cancelled mark is set before fn runs, so HasCalls inside fn
            // no longer counts a one-shot call. A period of zero or less means once a pass: the
            // due time is put just beyond the test above, so the call also rests while the scaled
            // clock stands still.
            bool oncePerFrame = c.repeating && c.period <= 0;
            if (!c.repeating)
                c.cancelled = true;
            else if (oncePerFrame)
                c.due = scaledClock_ + 2 * kTimeEpsilon;
            else
                c.due += c.period;
            c.fn();
            if (oncePerFrame) break;
        }
    }
    runningCalls_ = false;
    // Erasing waits until the walk is over, which keeps the indices and the reference `c` valid
    // while calls run.
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                                [](const std::unique_ptr<Call>& c) { return c->cancelled; }),
                 calls_.end());
    for (auto& c : newCalls_)
        if (!c->cancelled) calls_.push_back(std::move(c));
    newCalls_.clear();
}

}  // namespace platform
