#include "platform/services/service_thread.h"

namespace platform {
namespace {
// The live service threads, for FlushAll. Never destroyed: threads may outlive static teardown.
struct Registry {
    std::mutex mutex;
    std::vector<ServiceThread*> threads;
};
Registry& Live() {
    static auto* r = new Registry;
    return *r;
}
}  // namespace

#if FARMSTEAD_HAS_THREADS
ServiceThread::ServiceThread() : worker_([this] { Loop(); }) {
#else
ServiceThread::ServiceThread() {
#endif
    std::lock_guard<std::mutex> lock(Live().mutex);
    Live().threads.push_back(this);
}

void ServiceThread::FlushAll() {
    // Held throughout, so no thread is destroyed while it is flushed; jobs never make or destroy
    // service threads.
    std::lock_guard<std::mutex> lock(Live().mutex);
    for (ServiceThread* t : Live().threads) t->Flush();
}

ServiceThread::~ServiceThread() {
    {
        std::lock_guard<std::mutex> lock(Live().mutex);
        auto& v = Live().threads;
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i] == this) {
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
#if FARMSTEAD_HAS_THREADS
    if (worker_.joinable()) worker_.join();
#endif
}

#if FARMSTEAD_HAS_THREADS
void ServiceThread::Run(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::thread::id ServiceThread::id() const {
    return worker_.get_id();
}

void ServiceThread::Flush() {
    if (std::this_thread::get_id() == worker_.get_id()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}
#else
void ServiceThread::Run(std::function<void()> job) {
    jobs_.push_back(std::move(job));
    if (busy_) return;  // handed over by a running job: runs when that one returns
    busy_ = true;
    while (!jobs_.empty()) {
        std::function<void()> next = std::move(jobs_.front());
        jobs_.pop_front();
        next();
    }
    busy_ = false;
}

std::thread::id ServiceThread::id() const {
    return std::this_thread::get_id();
}

void ServiceThread::Flush() {}  // every job has run by the time Run returns
#endif

#if FARMSTEAD_HAS_THREADS
void ServiceThread::Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) break;  // stopping, and everything handed over has run
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

#endif

}  // namespace platform
