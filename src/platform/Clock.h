#pragma once
#include "platform/DateTime.h"

// Wall-clock dates for the whole process: the real clock and the system's time zone unless a test (or a
// replayed run) sets them. Frame time is not here; it lives in Time.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now();    // local time
    static DateTime Today();  // local midnight

    // Freezes the clock at that instant (a Local moment is taken in the clock's zone).
    static void Set(DateTime moment);
    // Moves the clock on (or back, for negative spans); a running clock keeps running from there.
    static void Advance(TimeSpan span);
    static void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
    // A fixed zone offset instead of the system's zone.
    static void SetLocalOffset(TimeSpan offset);
    // Back to the real clock in the system's zone.
    static void UseSystemClock();

    // Local minus universal time at a universal instant / for a local wall time.
    static TimeSpan LocalOffsetAtUtc(int64_t utcTicks);
    static TimeSpan LocalOffsetForLocal(int64_t localTicks);
};
