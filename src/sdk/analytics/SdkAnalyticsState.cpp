#include "sdk/analytics/SdkAnalyticsState.h"

#include <atomic>

#include "platform/ProcessReset.h"
#include "sdk/analytics/DWHLog.h"
#include "sdk/analytics/DataWrapper.h"
#include "sdk/analytics/DwhActionLog.h"
#include "sdk/analytics/MessageSender.h"
#include "sdk/analytics/PlayTimeCounter.h"
#include "sdk/analytics/ResourceCounter.h"
#include "sdk/core/VWorkerPool.h"

void SdkAnalyticsState::Touch() {
    static std::atomic<bool> registered{false};
    if (!registered.exchange(true)) ProcessReset::Register(&Reset);
}

void SdkAnalyticsState::Reset() {
    // Work in hand (a sending pass, a stop's sends) finishes before the state it uses goes.
    VWorkerPool::Shared().Shutdown();
    DWHLog::ResetInstance();
    ResourceCounter::ResetInstance();
    MessageSender::ResetInstance();
    DwhActionLog::ResetState();
    PlayTimeCounter::ResetState();
    DataWrapper::ResetState();
}
