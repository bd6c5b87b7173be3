// The runtime's frame: the per-frame systems the runtime's parts install (input, physics, tweens,
// drawing, ...) kept in their SystemOrder rows, the frame loop that runs them with the
// components' hooks (starts, updates, fixed steps, delayed destroys), the application's pause
// and quit, and Reset, which hands each system its reset. Objects, components and their lifetime
// are in runtime.cpp.
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "platform/check.h"
#include "platform/runtime.h"
#include "platform/static_reset.h"
#include "platform/time.h"

namespace platform {

namespace {
// The installed systems (a deque: installing never moves one whose hook is running) and the
// same systems in table order. `changes` counts installs, so a walk notices one made by a hook.
struct SystemTable {
    std::deque<Runtime::Systems> installed;
    std::vector<Runtime::Systems*> ordered;
    uint64_t changes = 0;
};
SystemTable& Table() {
    static auto* table = new SystemTable;  // never destroyed, like the runtime
    return *table;
}
}  // namespace

void Runtime::InstallSystem(Systems system) {
    PLATFORM_DEBUG_CHECK(system.order < SystemOrder::Unset,
                         "runtime: InstallSystem of a system with no SystemOrder row");
    SystemTable& t = Table();
    Systems* added = &t.installed.emplace_back(std::move(system));
    // After every system of its row or an earlier one: equal rows keep their install order.
    auto at =
        std::upper_bound(t.ordered.begin(), t.ordered.end(), added->order,
                         [](SystemOrder order, const Systems* s) { return order < s->order; });
    t.ordered.insert(at, added);
    ++t.changes;
}

int Runtime::systemCount() {
    return static_cast<int>(Table().ordered.size());
}

template <class Hook, class... Args>
void Runtime::RunSystems(Hook Systems::*hook, Args... args) {
    SystemTable& t = Table();
    for (size_t i = 0; i < t.ordered.size(); ++i) {
        Systems* s = t.ordered[i];
        if (!(s->*hook)) continue;
        const uint64_t before = t.changes;
        (s->*hook)(args...);
        // A system installed by this hook: find the running one again, so the walk goes on after
        // it (the new one runs in this phase when its row comes later).
        if (t.changes != before)
            i = static_cast<size_t>(std::find(t.ordered.begin(), t.ordered.end(), s) -
                                    t.ordered.begin());
    }
}

void Runtime::Reset() {
    Runtime& rt = Get();
    rt.ClearAll();
    EventBase::ClearAllEvents();
    Time::Reset();
    RunSystems(&Systems::reset);
    StaticReset::ResetAll();
}

// ---- the frame -----------------------------------------------------------------------------

void Runtime::Frame(float dt) {
    if (dt < 0) dt = 0;
    if (onFrameStart) onFrameStart(dt);
    float scaled = dt * Time::timeScale_;
    scaledClock_ += scaled;
    unscaledClock_ += dt;
    Time::delta_ = scaled;
    Time::unscaledDelta_ = dt;
    Time::time_ = static_cast<float>(scaledClock_);
    Time::unscaledTime_ = static_cast<float>(unscaledClock_);
    ++Time::frameCount_;

    RunSystems(&Systems::input);

    physicsAccumulator_ += scaled;
    int steps = 0;
    while (physicsAccumulator_ + kTimeEpsilon >= Time::kFixedDeltaTime && steps < 8) {
        physicsAccumulator_ -= Time::kFixedDeltaTime;
        ++steps;
        Time::inFixed_ = true;
        Time::delta_ = Time::kFixedDeltaTime;
        RunFixedUpdates();
        RunSystems(&Systems::physicsStep, Time::kFixedDeltaTime);
        Time::inFixed_ = false;
        Time::delta_ = scaled;
    }
    if (steps == 8) physicsAccumulator_ = 0;  // far behind: drop the backlog

    sceneAwaitsFirstFrame_ = false;
    RunStarts();
    RunUpdates();
    RunRoutines();
    RunCalls();
    RunSystems(&Systems::tweens, scaled, dt);
    RunSystems(&Systems::lateUpdate);
    RunDestroys();
    if (hasPendingScene_) {
        hasPendingScene_ = false;
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(name);
    }
    CompactUpdateList();
    RunSystems(&Systems::render);
}

void Runtime::RunStarts() {
    if (startQueue_.empty()) return;
    startScratch_.swap(startQueue_);
    for (auto& h : startScratch_) {
        Component* c = h.get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->hookEnabled_ && !c->started_ && !c->destroyed_) {
            c->started_ = true;
            c->OnStart();
        }
    }
    startScratch_.clear();
}

void Runtime::RunUpdates() {
    size_t n = updateList_.size();
    for (size_t i = 0; i < n && i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        if (c && c->started_) c->OnUpdate();
    }
}

void Runtime::RunFixedUpdates() {
    size_t n = updateList_.size();
    for (size_t i = 0; i < n && i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        if (c && c->started_) c->OnFixedUpdate();
    }
}

std::vector<Runtime::PendingDestroy>& Runtime::DueDestroys() {
    static auto* list = new std::vector<PendingDestroy>;
    return *list;
}

void Runtime::RunDestroys() {
    if (destroys_.empty()) return;
    // Collect what is due first: destroy hooks may schedule more destroys. The list is kept
    // for the next frame (the frame loop does not nest).
    static bool running = false;
    std::vector<PendingDestroy> nested;
    std::vector<PendingDestroy>& due = running ? nested : DueDestroys();
    const bool outer = !running;
    running = true;
    due.clear();
    size_t w = 0;
    for (size_t r = 0; r < destroys_.size(); ++r) {
        if (destroys_[r].due <= scaledClock_ + kTimeEpsilon)
            due.push_back(destroys_[r]);
        else
            destroys_[w++] = destroys_[r];
    }
    destroys_.resize(w);
    for (size_t i = 0; i < due.size(); ++i) {
        if (SceneObject* o = due[i].object.get()) DestroyImmediate(o);
        if (Component* c = due[i].component.get()) DestroyImmediate(c);
    }
    due.clear();
    if (outer) running = false;
}

void Runtime::AppPause(bool paused) {
    if (onAppPause) onAppPause(paused);
    std::vector<Handle<Component>> targets(updateList_.begin(), updateList_.end());
    for (auto& h : targets)
        if (Component* c = h.get(); c && c->hookEnabled_) c->OnAppPause(paused);
}

void Runtime::AppQuit() {
    if (onAppQuit) onAppQuit();
    std::vector<Handle<Component>> targets(updateList_.begin(), updateList_.end());
    for (auto& h : targets)
        if (Component* c = h.get(); c && c->hookEnabled_) c->OnAppQuit();
}
}  // namespace platform
