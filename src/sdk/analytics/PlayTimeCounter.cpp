/*
 * Measures stretches of play between start or continue and the next stop, and sends each as a
 * session record. Started at 1000 and stopped at 1060 gives 60 seconds; continued at 1100 and
 * stopped at 1130 gives 30, leaving out the pause.
 */
#include "sdk/analytics/PlayTimeCounter.h"

#include "sdk/analytics/DataWrapper.h"
#include "sdk/analytics/DwhSessionLog.h"
#include "sdk/analytics/MessageSender.h"
#include "sdk/analytics/SdkAnalyticsState.h"
#include "sdk/core/VTime.h"
#include "sdk/core/VantorMain.h"

VRoutine PlayTimeCounter::Init() {
    SdkAnalyticsState::Touch();
    const int64_t now = VTime::CurrentTimeSec();
    // Set before the stop hook is added, so that hook does not measure from 0.
    startTime_ = now;
    sessionStartTime_ = now;
    hooks_.Add(VantorMain::OnGameStop, [this] { SaveTotalTime(); });
    hooks_.Add(VantorMain::OnGameContinue, [this] { startTime_ = VTime::CurrentTimeSec(); });
    co_yield nullptr;
}

void PlayTimeCounter::SaveTotalTime() {
    const int64_t now = VTime::CurrentTimeSec();
    const DataWrapper envelope =
        DwhSessionLog(static_cast<int32_t>(now - startTime_.load()), kGameMode, VTime::CurrentTimeMillis()).Wrap();
    MessageSender::Instance()->SendNow(envelope, "Session time");
}
