/*
 * Turns a level result into a record and updates that level's pass entry in the store as a side
 * effect of construction.
 */
#include "sdk/analytics/DwhLevelLog.h"

#include <optional>

#include "sdk/core/PlayerParams.h"
#include "sdk/core/VData.h"
#include "sdk/core/VTime.h"

DwhLevelLog::DwhLevelLog(int32_t level, int32_t duration, int32_t wave, const std::string& difficulty,
                         LevelStatus status, int64_t clientCreateDate)
    : DwhMessage("DwhLevelLog", "/level-log", clientCreateDate),
      playedLevel(level),
      duration(duration),
      wave(wave),
      difficulty(TrimIfTooLong(difficulty, 20)),
      status(status) {
    // Uses the trimmed difficulty, so names that share their first 20 characters share one entry.
    // Level 7 on "Hard" gives HasPassedLevel_7_Difficulty_Hard.
    const std::string key = "HasPassedLevel_" + std::to_string(level) + "_Difficulty_" + this->difficulty;
    VData::Instance()->Compute<int64_t>(key, [&](bool, int64_t) -> std::optional<int64_t> {
        // An empty result drops the entry; the highest passed level stays as it was.
        if (status != LevelStatus::Pass) return std::nullopt;
        PlayerParams::SetMaxPassedLevel(level);
        return VTime::CurrentTimeSec();
    });
}

void DwhLevelLog::WriteFields(Writer& w) const {
    w.Integer("level", playedLevel);
    w.Integer("duration", duration);
    w.Integer("wave", wave);
    w.Text("difficulty", difficulty);
    w.Text("status", LevelStatusName(status));
}
