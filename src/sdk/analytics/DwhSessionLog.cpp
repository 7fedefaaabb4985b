/*
 * Builds a play time record. The caller supplies the seconds and the mode, while the session id is
 * read from PlayerParams during construction.
 */
#include "sdk/analytics/DwhSessionLog.h"

#include "sdk/core/PlayerParams.h"

DwhSessionLog::DwhSessionLog(int32_t sessionTime, const std::string& gameMode, int64_t clientCreateDate)
    : DwhMessage("DwhSessionLog", "/session-log", clientCreateDate),
      gameMode(TrimIfTooLong(gameMode, 100)),
      sessionId(PlayerParams::SessionId()),
      sessionTime(sessionTime) {}

void DwhSessionLog::WriteFields(Writer& w) const {
    w.Text("gameMode", gameMode);
    w.Integer("sessionId", sessionId);
    w.Integer("sessionTime", sessionTime);
}
