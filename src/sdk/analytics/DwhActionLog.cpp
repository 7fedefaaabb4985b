#include "sdk/analytics/DwhActionLog.h"

#include <memory>
#include <mutex>

#include "platform/Log.h"
#include "sdk/analytics/DataWrapper.h"
#include "sdk/analytics/MessageSender.h"
#include "sdk/analytics/PlayTimeCounter.h"
#include "sdk/analytics/SdkAnalyticsState.h"
#include "sdk/analytics/SdkEventHooks.h"
#include "sdk/core/PlayerParams.h"
#include "sdk/core/VGuid.h"
#include "sdk/core/VTime.h"
#include "sdk/core/VantorMain.h"

namespace {
struct PathState {
    std::mutex mutex;
    std::string sessionGuid;  // drawn at the first use in the process
    std::string lastAction = "GameStart";
    int64_t lastActionTime = -1;
    bool subscribed = false;
    std::unique_ptr<SdkEventHooks> hooks;
};

PathState& Path() {
    static PathState state;
    return state;
}

}  // namespace

void DwhActionLog::ResetState() {
    PathState& s = Path();
    std::lock_guard lock(s.mutex);
    s.sessionGuid.clear();
    s.lastAction = "GameStart";
    s.lastActionTime = -1;
    s.subscribed = false;
    s.hooks.reset();
}

namespace {
void OnGameContinue() { MessageSender::Instance()->Enqueue(DwhActionLog("GameContinue", VTime::CurrentTimeMillis())); }

void OnGameStop() {
    MessageSender::Instance()->SendNow(DwhActionLog("GameStop", VTime::CurrentTimeMillis()).Wrap(), "Game stop step");
}

// The first use of the class subscribes it to the host's stop and continue events.
PathState& UsePath() {
    PathState& s = Path();
    std::lock_guard lock(s.mutex);
    if (!s.subscribed) {
        s.subscribed = true;
        SdkAnalyticsState::Touch();
        s.hooks = std::make_unique<SdkEventHooks>();
        s.hooks->Add(VantorMain::OnGameContinue, &OnGameContinue);
        s.hooks->Add(VantorMain::OnGameStop, &OnGameStop);
    }
    if (s.sessionGuid.empty()) s.sessionGuid = VGuid::NewGuid();
    return s;
}
}  // namespace

DwhActionLog::DwhActionLog(const std::string& actionName, int64_t clientCreateDate)
    : DwhMessage("DwhActionLog", "/action-log", clientCreateDate), sessionId(PlayerParams::SessionId()) {
    PathState& s = UsePath();
    const int64_t now = VTime::CurrentTimeSec();
    std::lock_guard lock(s.mutex);
    sessionUid = s.sessionGuid;
    if (s.lastActionTime == -1) s.lastActionTime = PlayTimeCounter::SessionStartTime();
    aFrom = s.lastAction;
    aTo = TrimIfTooLong(actionName, 50);
    aTime = static_cast<int32_t>(now - s.lastActionTime);
    s.lastActionTime = now;
    s.lastAction = aTo;
}

std::string DwhActionLog::SessionGuid() {
    PathState& s = UsePath();
    std::lock_guard lock(s.mutex);
    return s.sessionGuid;
}

std::string DwhActionLog::LastAction() {
    PathState& s = UsePath();
    std::lock_guard lock(s.mutex);
    return s.lastAction;
}

int64_t DwhActionLog::LastActionTime() {
    PathState& s = UsePath();
    std::lock_guard lock(s.mutex);
    return s.lastActionTime;
}

void DwhActionLog::WriteFields(Writer& w) const {
    w.Text("aFrom", aFrom);
    w.Integer("priority", priority);
    w.Integer("sessionId", sessionId);
    w.Integer("aTime", aTime);
    w.Text("aTo", aTo);
    w.Text("sessionUid", sessionUid);
}
