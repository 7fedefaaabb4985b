#pragma once
#include "sdk/analytics/DwhMessage.h"

// One step of the player's path through the game: from the previous action to this one, with the whole
// seconds between them. The path of a process run shares one session identifier and starts at
// "GameStart". Once the class is first used, every game continue queues a "GameContinue" step and every
// game stop sends a "GameStop" step at once.
class DwhActionLog : public DwhMessage {
public:
    DwhActionLog(const std::string& actionName, int64_t clientCreateDate);

    std::string aFrom;
    int32_t priority = 0;
    int32_t sessionId = 0;
    int32_t aTime = 0;
    std::string aTo;
    std::string sessionUid;

    // The path state of this process run.
    static std::string SessionGuid();
    static std::string LastAction();
    static int64_t LastActionTime();  // epoch seconds, -1 before the first action
    // A new path, as at process start.
    static void ResetState();

protected:
    void WriteFields(Writer& writer) const override;
};
