#pragma once
#include "sdk/analytics/DwhEnums.h"
#include "sdk/analytics/DwhMessage.h"

// The result of one played level. Building it records a pass in the store (with the pass time and a raised
// highest passed level) or forgets the pass of that level and difficulty.
class DwhLevelLog : public DwhMessage {
public:
    DwhLevelLog(int32_t level, int32_t duration, int32_t wave, const std::string& difficulty, LevelStatus status,
                int64_t clientCreateDate);

    // The played level; it replaces the common `level` member in the record.
    int32_t playedLevel = 0;
    int32_t duration = 0;
    int32_t wave = 0;
    std::string difficulty;
    LevelStatus status;

protected:
    void WriteFields(Writer& writer) const override;
};
