#include "platform/services/main_thread_queue.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/runtime.h"
#include "platform/services/service_thread.h"

namespace platform {
namespace {
struct State {
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;  // guarded by mutex
    std::vector<std::function<void()>> running;  // game thread only
    bool installed = false;                      // game thread only
    bool lockstep = false;                       // game thread only
};
// Never destroyed: service threads may still post while the process shuts down.
State& S() {
    static auto* s = new State;
    return *s;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.waiting.push_back(std::move(work));
}

int MainThreadQueue::pending() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<int>(s.waiting.size());
}

void MainThreadQueue::DrainNow() {
    State& s = S();
    if (!s.running.empty()) return;  // a drain is already running further up the stack
    if (s.lockstep) ServiceThread::FlushAll();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.running.swap(s.waiting);
    }
    // Index loop: the work may post more (that goes to `waiting`, for the next drain).
    for (size_t i = 0; i < s.running.size(); ++i) {
        std::function<void()> work = std::move(s.running[i]);
        if (work) work();
    }
    s.running.clear();
}

void MainThreadQueue::SetLockstep(bool on) {
    S().lockstep = on;
}
bool MainThreadQueue::lockstep() {
    return S().lockstep;
}

void MainThreadQueue::Install() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    Runtime::Systems sys;
    sys.order = SystemOrder::MainThreadWork;
    sys.input = [] { MainThreadQueue::DrainNow(); };
    sys.reset = [] {
        State& st = S();
        std::lock_guard<std::mutex> lock(st.mutex);
        st.waiting.clear();
    };
    Runtime::InstallSystem(std::move(sys));
}

}  // namespace platform
