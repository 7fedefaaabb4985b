/*
 * Runs a repeating TCP connect check on a detached worker and leaves the latest answer where the
 * owner can read it without waiting. The worker holds its own shared_ptr to Shared, so that state
 * outlives the probe while a check is still running. The two results are atomic; the stop flag is
 * guarded by the mutex and paired with the condition variable, which is how the destructor ends
 * the loop.
 */
#include "platform/ReachabilityProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
// Connects one resolved address within the time left; true once the connection is up.
bool ConnectOne(const addrinfo& address, int timeoutMs) {
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) return false;
    bool up = false;
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) {
        up = true;
    } else if (errno == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        if (::poll(&waiting, 1, timeoutMs) == 1) {
            int error = 0;
            socklen_t length = sizeof error;
            // Writable only means the attempt has ended; SO_ERROR tells a finished connection from
            // a refused one.
            up = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    ::close(fd);
    return up;
}
}  // namespace

struct ReachabilityProbe::Shared {
    std::string host;
    int port = 0;
    double interval = 10, timeout = 3;
    std::atomic<bool> reachable{true};
    std::atomic<int> checks{0};
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;

    void Run() {
        for (;;) {
            const bool up = CanConnect(host, port, timeout);
            // Locked only after the check, so the destructor never waits on a lookup or connect. A
            // result that arrives after stopping is dropped.
            std::unique_lock lock(mutex);
            if (stopping) return;
            reachable = up;
            ++checks;
            // The predicate is tested before sleeping, so a stop signalled just before the wait is
            // not missed.
            if (wake.wait_for(lock, std::chrono::duration<double>(interval), [this] { return stopping; })) return;
        }
    }
};

ReachabilityProbe::ReachabilityProbe(std::string host, int port, double intervalSeconds, double timeoutSeconds)
    : shared_(std::make_shared<Shared>()) {
    shared_->host = std::move(host);
    shared_->port = port;
    shared_->interval = intervalSeconds;
    shared_->timeout = timeoutSeconds;
    // Started last: the worker reads host, port and times without a lock.
    std::thread([shared = shared_] { shared->Run(); }).detach();
}

ReachabilityProbe::~ReachabilityProbe() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
    }
    shared_->wake.notify_all();
}

bool ReachabilityProbe::IsReachable() const { return shared_->reachable; }
int ReachabilityProbe::checks() const { return shared_->checks; }

bool ReachabilityProbe::CanConnect(const std::string& host, int port, double timeoutSeconds) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) return false;
    bool up = false;
    const int timeoutMs = static_cast<int>(timeoutSeconds * 1000);
    // Tries the addresses in resolver order and ends at the first that connects.
    for (addrinfo* a = found; a && !up; a = a->ai_next) up = ConnectOne(*a, timeoutMs);
    ::freeaddrinfo(found);
    return up;
}

