// A worker thread owned by a service (the ad network): it runs the jobs handed to it one at a
// time, in the order they were handed over. Jobs must not touch the game's objects; they talk to
// the game only through MainThreadQueue. Destroying the thread runs the jobs already handed over,
// then joins it.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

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
    std::thread::id id() const { return worker_.get_id(); }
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
    std::thread worker_;  // last: starts once the members above exist
};

}  // namespace platform
