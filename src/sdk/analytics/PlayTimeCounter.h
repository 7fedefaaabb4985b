#pragma once
#include <atomic>
#include <cstdint>

#include "sdk/analytics/SdkEventHooks.h"
#include "sdk/core/IVInit.h"

// Start-up module that reports play time: at every game stop it sends the whole seconds played since
// start-up or the last continue, as a session record sent at once (a failed send is dropped).
class PlayTimeCounter : public IVInit {
public:
    static constexpr const char* kGameMode = "USER_TOTAL_TIME";

    VRoutine Init() override;
    // Sends the session record of the stretch of play that ends now.
    void SaveTotalTime();

    // Epoch seconds at which this process's start-up ran the counter; 0 before.
    static int64_t SessionStartTime() { return sessionStartTime_.load(); }
    static void ResetState() { sessionStartTime_ = 0; }

private:
    std::atomic<int64_t> startTime_{0};
    SdkEventHooks hooks_;
    static inline std::atomic<int64_t> sessionStartTime_{0};
};
