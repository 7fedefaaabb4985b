/*
 * Checks the conversions between the engine clock, epoch numbers and date texts. The fixture's
 * clock starts at 2024-05-01 08:00 UTC in a zone of +02:00, so the expected texts can be written
 * out as literals.
 */
#include <gtest/gtest.h>

#include "SdkTestFixture.h"
#include "platform/Clock.h"
#include "sdk/core/VSdkException.h"
#include "sdk/core/VTime.h"

class SdkTime : public SdkTest {};

TEST_F(SdkTime, EpochTimesFollowTheEngineClock) {
    EXPECT_EQ(VTime::CurrentTimeMillis(), StartTime().ToUnixSeconds() * 1000);
    Clock::Advance(TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(VTime::CurrentTimeMillis(), StartTime().ToUnixSeconds() * 1000 + 1500);
    // Seconds are cut, not rounded: 1.5 s after the start counts as 1.
    EXPECT_EQ(VTime::CurrentTimeSec(), StartTime().ToUnixSeconds() + 1);
}

TEST_F(SdkTime, DateTexts) {
    // "Z" keeps the time as UTC, but a written offset converts it to local time: 23:30 at +00:00
    // becomes 01:30 on the next day. A text without either stays Unspecified.
    struct Case {
        const char* text;
        const char* date;  // "yyyy-MM-dd" of the result
        DateTimeKind kind;
        int hour;
    } cases[] = {
        {"2024-02-29", "2024-02-29", DateTimeKind::Unspecified, 0},
        {"2024-05-01T23:30:00Z", "2024-05-01", DateTimeKind::Utc, 23},
        {"2024-05-01T23:30:00.25+00:00", "2024-05-02", DateTimeKind::Local, 1},  // local zone is +02:00
        {"2024-05-01 07:08:09", "2024-05-01", DateTimeKind::Unspecified, 7},
        {"05/01/2024 13:00:00", "2024-05-01", DateTimeKind::Unspecified, 13},
        {" 2024-12-31T10:00 ", "2024-12-31", DateTimeKind::Unspecified, 10},
    };
    for (const Case& c : cases) {
        DateTime d = VTime::StringToDate(c.text);
        EXPECT_EQ(VTime::DateToString(d), c.date) << c.text;
        EXPECT_EQ(d.Kind(), c.kind) << c.text;
        EXPECT_EQ(d.Hour(), c.hour) << c.text;
    }
    // "2023-02-29" has a valid form but 2023 is no leap year, so the calendar is checked as well
    // as the pattern.
    for (const char* bad : {"", "yesterday", "2023-02-29", "2024-13-01", "2024-05-01T25:00", "2024-05-01Tx"})
        EXPECT_THROW(VTime::StringToDate(bad), VSdkException) << bad;
}

TEST_F(SdkTime, IsoTextRoundTrips) {
    // TimeSpan counts ticks of 100 ns, so 1230000 ticks are 123 ms. The last check shows that a
    // zero fraction is left out.
    const DateTime local = Clock::Now().Add(TimeSpan(1230000));
    EXPECT_EQ(VTime::ToIsoString(local), "2024-05-01T10:00:00.123+02:00");
    EXPECT_EQ(VTime::StringToDate(VTime::ToIsoString(local)), local);
    EXPECT_EQ(VTime::ToIsoString(Clock::UtcNow()), "2024-05-01T08:00:00Z");
}
