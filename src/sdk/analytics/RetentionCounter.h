#pragma once
#include <cstdint>

#include "platform/DateTime.h"
#include "sdk/core/IVInit.h"

// Start-up module that reports retention: one record on the first launch (day 0) and one on the first
// launch of every later calendar day (day n = calendar days since the first launch). A clock set back
// before the last launch sends nothing.
class RetentionCounter : public IVInit {
public:
    static constexpr const char* kLatestDateKey = "LATEST_DATE";

    VRoutine Init() override;
    // Schedules the day's retention record when this is the first launch or the first of a new day.
    static void Refresh();

    // Local date-time of the first launch.
    static DateTime FirstLoginDate();
    // Whole calendar days from the first launch to today; 0 when today is not later.
    static int32_t Retention();
    // Today is a later calendar day than the last launch.
    static bool RetentionChanged();

private:
    static void ScheduleRetentionMessage(int32_t day, DateTime firstLogin, int64_t clientCreateDate);
};
