// A worker thread owned by a service (the ad network): it runs the jobs handed to it one at a
// time, in the order they were handed over. Jobs must not touch the game's objects; they talk to
// the game only through MainThreadQueue. Destroying the thread runs the jobs already handed over,
// then joins it. In a build without threads (platform/compat/threads.h) the jobs run on the caller
// instead, still one at a time and in the order handed over: a job handed over by a running job
// runs when that one has returned.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/compat/threads.h"

namespace platform {

class ServiceThread {
  public:
    ServiceThread();
    ~ServiceThread();
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    // Any thread.
    void Run(std::function<void()> job);
    // Blocks until every job handed over before the call has finished. Called on the worker
    // itself it returns at once (waiting there could never end).
    void Flush();
    // The worker's id (the caller's in a build without threads).
    std::thread::id id() const;
    // Flushes every live service thread (the game thread's lockstep drain).
    static void FlushAll();

  private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;  // a job arrived or the thread is stopping
    std::condition_variable idle_;  // the queue ran empty
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
#if FARMSTEAD_HAS_THREADS
    std::thread worker_;  // last: starts once the members above exist
#endif
};

}  // namespace platform
