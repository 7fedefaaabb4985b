/*
 * Queues callables and runs them on a bounded set of threads. Post fills the queue and Run, the
 * body of every worker, takes from its front; one mutex guards the queue, the counters and the
 * thread list. running_ goes up under the same lock that removes an item, so the idle test never
 * misses work between queue and execution.
 */
#include "sdk/core/VWorkerPool.h"

#include <exception>
#include <string>

#include "platform/Log.h"

VWorkerPool::VWorkerPool(size_t maxThreads) : maxThreads_(maxThreads == 0 ? 1 : maxThreads) {}

VWorkerPool::~VWorkerPool() { Shutdown(); }

VWorkerPool& VWorkerPool::Shared() {
    static VWorkerPool pool;
    return pool;
}

void VWorkerPool::Post(std::function<void()> work) {
    std::lock_guard guard(mutex_);
    work_.push_back(std::move(work));
    // idleThreads_ still counts a thread that was notified but has not woken yet, so it is
    // compared with the queue length. With one idle thread, a second Post before it wakes sees 1 <
    // 2 and starts another.
    if (idleThreads_ < work_.size() && threads_.size() < maxThreads_) threads_.emplace_back([this] { Run(); });
    wake_.notify_one();
}

void VWorkerPool::WaitIdle() {
    std::unique_lock guard(mutex_);
    idle_.wait(guard, [this] { return work_.empty() && running_ == 0; });
}

bool VWorkerPool::WaitIdleFor(std::chrono::milliseconds limit) {
    std::unique_lock guard(mutex_);
    return idle_.wait_for(guard, limit, [this] { return work_.empty() && running_ == 0; });
}

void VWorkerPool::Shutdown() {
    std::vector<std::thread> threads;
    {
        std::unique_lock guard(mutex_);
        idle_.wait(guard, [this] { return work_.empty() && running_ == 0; });
        stopping_ = true;
        threads.swap(threads_);
        wake_.notify_all();
    }
    // Joined without the lock, because a waiting worker must retake mutex_ before it can leave
    // Run.
    for (auto& t : threads) t.join();
    std::lock_guard guard(mutex_);
    stopping_ = false;
}

size_t VWorkerPool::ThreadCount() const {
    std::lock_guard guard(mutex_);
    return threads_.size();
}

void VWorkerPool::Run() {
    std::unique_lock guard(mutex_);
    for (;;) {
        ++idleThreads_;
        wake_.wait(guard, [this] { return stopping_ || !work_.empty(); });
        --idleThreads_;
        if (work_.empty()) return;  // stopping, nothing left
        std::function<void()> work = std::move(work_.front());
        work_.pop_front();
        ++running_;
        guard.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("SDK worker: ") + e.what());
        } catch (...) {
            Log::Error("SDK worker: unknown exception");
        }
        work = nullptr;  // release captured state before reporting idle
        guard.lock();
        --running_;
        if (work_.empty() && running_ == 0) idle_.notify_all();
    }
}
