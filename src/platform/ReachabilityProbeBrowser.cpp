// The browser's form of the reachability check: a page cannot open a plain TCP connection, so the answer
// is the browser's own view of the network (navigator.onLine), read when asked.
#include <emscripten/em_asm.h>

#include <atomic>

#include "platform/ReachabilityProbe.h"

struct ReachabilityProbe::Shared {
    std::atomic<int> checks{0};
};

ReachabilityProbe::ReachabilityProbe(std::string, int, double, double) : shared_(std::make_shared<Shared>()) {}

ReachabilityProbe::~ReachabilityProbe() = default;

bool ReachabilityProbe::IsReachable() const {
    ++shared_->checks;
    return CanConnect("", 0, 0);
}

int ReachabilityProbe::checks() const { return shared_->checks; }

bool ReachabilityProbe::CanConnect(const std::string&, int, double) {
    return MAIN_THREAD_EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}
