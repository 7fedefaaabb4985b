#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

// The SDK's wall-clock time and date texts, all from the engine's settable Clock.
class VTime {
public:
    // Milliseconds since the Unix epoch, UTC.
    static int64_t CurrentTimeMillis();
    // Seconds since the Unix epoch, UTC.
    static int64_t CurrentTimeSec();
    // "yyyy-MM-dd".
    static std::string DateToString(const DateTime& date);
    // Reads "yyyy-MM-dd", "yyyy-MM-ddTHH:mm[:ss[.fffffff]]" with an optional "Z" or "+hh:mm" (a moment
    // with an offset becomes local time), "yyyy-MM-dd HH:mm:ss" and "MM/dd/yyyy[ HH:mm[:ss]]".
    // Throws VSdkException for anything else.
    static DateTime StringToDate(std::string_view text);
    static std::optional<DateTime> TryParseDate(std::string_view text);
    // ISO 8601 with up to seven fraction digits (trailing zeros dropped) and the zone: the local offset
    // for a local time, "Z" for universal time, nothing for an unspecified one.
    static std::string ToIsoString(const DateTime& date);
};
