#pragma once
#include <atomic>
#include <memory>

// Whether the device can reach the internet. Answers from the last check and never blocks, so the game
// may ask on any frame.
class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual bool IsReachable() const = 0;

    static NetworkReachability& Current();
    static void Install(std::unique_ptr<NetworkReachability> reachability);
    // A fixed answer of true: tests and scripted runs replay the same whatever the machine's network.
    static std::unique_ptr<NetworkReachability> MakeDefault();
};

// A fixed answer, changeable at any time (a tester's override, tests).
class FixedReachability final : public NetworkReachability {
public:
    explicit FixedReachability(bool reachable) : reachable_(reachable) {}
    bool IsReachable() const override { return reachable_; }
    void Set(bool reachable) { reachable_ = reachable; }

private:
    std::atomic<bool> reachable_;
};
