/*
 * Checks dates counted in ticks, their stored binary form and a clock that tests can set and
 * advance. A date becomes text through ToBinaryText and returns through FromBinaryText; for local
 * dates both directions depend on the offset held by Clock. The tests therefore set that offset
 * before they build or read local dates.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Clock.h"

namespace {
using Dates = EngineFixture;

TEST_F(Dates, CalendarFieldsAndTicks) {
    DateTime d = DateTime::FromParts(2020, 2, 29, 13, 45, 30, DateTimeKind::Utc);
    EXPECT_EQ(d.Ticks(), 637185807300000000);
    EXPECT_EQ(d.Year(), 2020);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 13);
    EXPECT_EQ(d.Minute(), 45);
    EXPECT_EQ(d.Second(), 30);
    EXPECT_EQ(d.DayOfWeek(), 6);  // a Saturday
    // January's 31 days plus 29.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.ToString(), "2020-02-29 13:45:30");
    EXPECT_EQ(DateTime::FromParts(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime::FromParts(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    EXPECT_EQ(d.AddDays(1).Month(), 3);
    EXPECT_DOUBLE_EQ((d.AddHours(36) - d).TotalHours(), 36);
}

struct BinaryCase {
    DateTimeKind kind;
    int64_t binary;  // for 2020-01-01 00:00 of that kind in a UTC+7 zone
};

class BinaryDates : public EngineFixture, public ::testing::WithParamInterface<BinaryCase> {};

// The stored form: ticks with the kind in the top two bits; local times are kept as universal ticks.
TEST_P(BinaryDates, RoundTrip) {
    // Set before the conversions, since local ticks are turned into universal ones and back with
    // the current offset.
    Clock::SetLocalOffset(TimeSpan::FromHours(7));
    const DateTime d = DateTime::FromParts(2020, 1, 1, 0, 0, 0, GetParam().kind);
    EXPECT_EQ(d.ToBinary(), GetParam().binary);
    auto back = DateTime::FromBinaryText(d.ToBinaryText());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), d.Ticks());
    EXPECT_EQ(back->Kind(), d.Kind());
}

constexpr int64_t k2020 = 637134336000000000;
constexpr int64_t kSevenHours = 7 * TimeSpan::kTicksPerHour;
// The ticks stay below 2^62, so the kind bits can be ORed in without changing them. Local midnight
// at UTC+7 is 17:00 UTC on the day before, hence the seven hours taken off.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BinaryDates,
    ::testing::Values(BinaryCase{DateTimeKind::Unspecified, k2020},
                      BinaryCase{DateTimeKind::Utc, static_cast<int64_t>(0x4000000000000000ULL | k2020)},
                      BinaryCase{DateTimeKind::Local,
                                 static_cast<int64_t>(0x8000000000000000ULL |
                                                      static_cast<uint64_t>(k2020 - kSevenHours))}),
    [](const auto& info) { return std::to_string(static_cast<int>(info.param.kind)); });

TEST_F(Dates, LocalDateNamesTheSameInstantAfterAZoneChange) {
    Clock::SetLocalOffset(TimeSpan::FromHours(2));
    // The clock stands at 12:00 UTC, so this is 14:00 local time, but the text holds the ticks of
    // 12:00.
    const std::string stored = Clock::Now().ToBinaryText();
    Clock::SetLocalOffset(TimeSpan::FromHours(-5));
    auto back = DateTime::FromBinaryText(stored);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Hour(), 7);  // 12:00 UTC seen from UTC-5
    EXPECT_EQ(back->ToUniversalTime().Ticks(), Clock::UtcNow().Ticks());
}

TEST_F(Dates, BadTextIsNoDate) {
    // The row of nines does not fit in 64 bits. The last number is -2^62, which has both top bits
    // set, a pattern that none of the three kinds is stored with.
    for (const char* text : {"", "abc", "12x", "-", "99999999999999999999", "-4611686018427387904"})
        EXPECT_FALSE(DateTime::FromBinaryText(text)) << text;
    EXPECT_TRUE(DateTime::FromBinaryText(" 637134336000000000\n"));
}

TEST_F(Dates, ClockIsSetAndAdvancedByTests) {
    EXPECT_EQ(Clock::UtcNow().ToString(), "2024-06-01 12:00:00");
    Clock::SetLocalOffset(TimeSpan::FromHours(9));
    EXPECT_EQ(Clock::Now().ToString(), "2024-06-01 21:00:00");
    EXPECT_EQ(Clock::Today().ToString(), "2024-06-01 00:00:00");
    // 21:00 local plus three hours crosses midnight, so the date must change too.
    Clock::AdvanceSeconds(3 * 3600);
    EXPECT_EQ(Clock::Now().ToString(), "2024-06-02 00:00:00");
    // 09:00 local at UTC+9 is midnight UTC of the same day.
    Clock::Set(DateTime::FromParts(2030, 1, 1, 9, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(Clock::UtcNow().ToString(), "2030-01-01 00:00:00");
    Clock::UseSystemClock();
    EXPECT_GT(Clock::UtcNow().Year(), 2023);
}
}  // namespace
