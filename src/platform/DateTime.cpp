/*
 * Turns tick counts into calendar fields and back, converts between universal and local time, and
 * packs a date with its kind into 64 bits. Calendar work goes through day numbers: ticks divide
 * into whole days, which two helpers map to and from year, month and day in integer arithmetic.
 * The constructor clamps its ticks, so stored values are not negative and the divisions round
 * down. Clock offsets enter only in the zone conversions and in the binary form of local times.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/Clock.h"

namespace {
constexpr uint64_t kKindMask = 0xC000000000000000ULL;
constexpr uint64_t kLocalMask = 0x8000000000000000ULL;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
// 2^62, one more than the 62 tick bits can hold. Adding it to a negative count gives a value that
// fits those bits.
constexpr int64_t kTicksCeiling = 0x4000000000000000LL;
// Day numbers here count from 1970, ticks from 0001-01-01; this is the distance between the two.
constexpr int64_t kDaysTo1970 = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so a leap day falls at the end and January and February belong
    // to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Worked through for 1970-01-01: y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, so 4
    // * 146097 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    // Division truncates toward zero, so negative days are shifted first to make the era round
    // down.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days gathered so far, so that dividing by 365 cannot run ahead of the
    // true year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

int DaysInMonth(int year, int month) {
    // The month indexes the table directly and must be 1 to 12; FromParts clamps it before
    // calling.
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}
}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : ticks_(std::clamp<int64_t>(ticks, 0, kMaxTicks)), kind_(kind) {}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Needs the year and month already clamped, since they set the month's length: 31 February
    // 2023 becomes the 28th.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    const int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
    const int64_t seconds =
        std::clamp(hour, 0, 23) * 3600LL + std::clamp(minute, 0, 59) * 60LL + std::clamp(second, 0, 59);
    return DateTime(days * TimeSpan::kTicksPerDay + seconds * TimeSpan::kTicksPerSecond, kind);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind) {
    return DateTime(kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond, kind);
}

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(ticks_ / TimeSpan::kTicksPerDay - kDaysTo1970, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const {
    // Day 0 gives 1, Monday. For 1970-01-01, 719163 % 7 = 4, a Thursday.
    return static_cast<int>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const int year = Year();
    const int64_t jan1 = DaysFromCivil(year, 1, 1) + kDaysTo1970;
    return static_cast<int>(ticks_ / TimeSpan::kTicksPerDay - jan1) + 1;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ticks_ - Clock::LocalOffsetForLocal(ticks_).Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + Clock::LocalOffsetAtUtc(ticks_).Ticks(), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        int64_t utc = ticks_ - Clock::LocalOffsetForLocal(ticks_).Ticks();
        // Local midnight of 0001-01-01 in a zone one hour ahead is minus one hour in universal
        // ticks. Wrapping it below 2^62 keeps the sign out of the kind bits, and FromBinary undoes
        // it.
        if (utc < 0) utc += kTicksCeiling;
        return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalMask);
    }
    return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << 62));
}

std::optional<DateTime> DateTime::FromBinary(int64_t data) {
    const auto bits = static_cast<uint64_t>(data);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if ((bits & kKindMask) == kLocalMask) {
        // Universal ticks near the ceiling stand for a small negative value (a zone east of UTC at year 1).
        if (ticks > kTicksCeiling - TimeSpan::kTicksPerDay) ticks -= kTicksCeiling;
        ticks += Clock::LocalOffsetAtUtc(ticks).Ticks();
        // Checked here because the constructor would clamp a bad value into a valid-looking date
        // instead of refusing it.
        if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
        return DateTime(ticks, DateTimeKind::Local);
    }
    // Both top bits set matches no DateTimeKind. Past this test the shift below can give only 0 or
    // 1, Unspecified or Utc.
    if ((bits & kKindMask) == kKindMask || ticks > kMaxTicks) return std::nullopt;
    return DateTime(ticks, static_cast<DateTimeKind>(bits >> 62));
}

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    int64_t value = 0;
    // from_chars skips no blanks, hence the trimming above, and stops at the first character that
    // is no digit. Comparing end with the text's end refuses input such as "12x".
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return FromBinary(value);
}

std::string DateTime::ToString() const {
    int y, m, d;
    Civil(y, m, d);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, Hour(), Minute(),
                  Second());
    return buffer;
}
