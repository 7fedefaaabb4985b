#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The worker threads that run the SDK's slow work (actions handed over by the action loop, HTTP
// requests, file writes). Threads are started on demand, one more whenever work arrives and none is
// idle, up to a cap; so a few requests blocked on the network do not hold up the rest.
class VWorkerPool {
public:
    explicit VWorkerPool(size_t maxThreads = 16);
    ~VWorkerPool();
    VWorkerPool(const VWorkerPool&) = delete;
    VWorkerPool& operator=(const VWorkerPool&) = delete;

    // The process-wide pool.
    static VWorkerPool& Shared();

    // Runs work soon on a worker thread (never on the calling thread). An exception escaping the
    // work is logged and dropped.
    void Post(std::function<void()> work);
    // Blocks until no work is queued or running.
    void WaitIdle();
    // The same, for at most `limit`; false when work was still in hand then.
    bool WaitIdleFor(std::chrono::milliseconds limit);
    // Waits for the work in hand, then ends the threads; the next Post starts new ones.
    void Shutdown();

    size_t ThreadCount() const;

private:
    void Run();

    const size_t maxThreads_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> work_;
    std::vector<std::thread> threads_;
    size_t idleThreads_ = 0;
    size_t running_ = 0;
    bool stopping_ = false;
};
