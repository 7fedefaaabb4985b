#pragma once
#include "sdk/analytics/DwhMessage.h"

// Seconds played in one stretch of a session.
class DwhSessionLog : public DwhMessage {
public:
    DwhSessionLog(int32_t sessionTime, const std::string& gameMode, int64_t clientCreateDate);

    std::string gameMode;
    int32_t sessionId = 0;
    int32_t sessionTime = 0;

protected:
    void WriteFields(Writer& writer) const override;
};
