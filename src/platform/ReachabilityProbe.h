#pragma once
#include <memory>
#include <string>

#include "platform/NetworkReachability.h"

// Reachability from a real check: a worker thread resolves the host and opens a TCP connection to it
// (non-blocking connect with a timeout, closed at once, nothing sent) when made and then every
// intervalSeconds. The game reads the cached answer; until the first check ends it reads reachable.
// The worker is let go rather than joined when the probe goes, so a slow name lookup never holds up the
// game's exit.
class ReachabilityProbe final : public NetworkReachability {
public:
    ReachabilityProbe(std::string host, int port, double intervalSeconds = 10, double timeoutSeconds = 3);
    ~ReachabilityProbe() override;
    ReachabilityProbe(const ReachabilityProbe&) = delete;
    ReachabilityProbe& operator=(const ReachabilityProbe&) = delete;

    bool IsReachable() const override;
    // Checks ended so far.
    int checks() const;

    // One check, blocking the caller for at most timeoutSeconds (plus name resolution).
    static bool CanConnect(const std::string& host, int port, double timeoutSeconds);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};
