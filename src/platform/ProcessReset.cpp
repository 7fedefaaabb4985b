#include "platform/ProcessReset.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<ProcessReset::Fn>& Resets() {
    static std::vector<ProcessReset::Fn> resets;
    return resets;
}
}  // namespace

void ProcessReset::Register(Fn reset) {
    std::lock_guard lock(Mutex());
    auto& all = Resets();
    if (std::find(all.begin(), all.end(), reset) == all.end()) all.push_back(reset);
}

void ProcessReset::Run() {
    std::vector<Fn> all;
    {
        std::lock_guard lock(Mutex());
        all = Resets();
    }
    // Unlocked while running: a reset may touch another holder, which may register itself.
    for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)();
}
