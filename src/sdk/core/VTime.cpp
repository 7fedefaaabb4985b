/*
 * Turns the Clock's time into epoch counts and converts dates to and from text. Parsing runs one
 * Reader cursor over the trimmed text: date first, then optional time, then optional zone. The
 * numbers are range-checked before a DateTime is built, and leftover characters reject the whole
 * text. StringToDate is the throwing form of TryParseDate.
 */
#include "sdk/core/VTime.h"

#include <cctype>
#include <cstdio>

#include "platform/Clock.h"
#include "sdk/core/VSdkException.h"

int64_t VTime::CurrentTimeMillis() {
    // Ticks since the epoch are divided by the ticks in one millisecond; the integer division
    // drops the rest.
    return (Clock::UtcNow().Ticks() - DateTime::kUnixEpochTicks) / (TimeSpan::kTicksPerSecond / 1000);
}

int64_t VTime::CurrentTimeSec() { return CurrentTimeMillis() / 1000; }

std::string VTime::DateToString(const DateTime& date) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.Year(), date.Month(), date.Day());
    return buffer;
}

std::string VTime::ToIsoString(const DateTime& date) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", date.Year(), date.Month(), date.Day(),
                  date.Hour(), date.Minute(), date.Second());
    std::string out = buffer;
    // With 10,000,000 ticks a second, a remainder of 2,500,000 prints as ".2500000" and is trimmed
    // to ".25". The zero padding matters: 50 ticks must give ".000005", not ".5". Since the
    // remainder is not zero, trimming stops before the point.
    int64_t fraction = date.Ticks() % TimeSpan::kTicksPerSecond;
    if (fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        std::string digits = buffer;
        while (digits.back() == '0') digits.pop_back();
        out += digits;
    }
    if (date.Kind() == DateTimeKind::Utc) {
        out += 'Z';
    } else if (date.Kind() == DateTimeKind::Local) {
        int64_t minutes = Clock::LocalOffsetForLocal(date.Ticks()).Ticks() / TimeSpan::kTicksPerMinute;
        char sign = minutes < 0 ? '-' : '+';
        // The sign is taken first so that hours and minutes both print without one: -210 becomes
        // "-03:30", and 330 gives "+05:30".
        if (minutes < 0) minutes = -minutes;
        std::snprintf(buffer, sizeof buffer, "%c%02lld:%02lld", sign, static_cast<long long>(minutes / 60),
                      static_cast<long long>(minutes % 60));
        out += buffer;
    }
    return out;
}

namespace {
// A small cursor over the text being parsed.
struct Reader {
    std::string_view s;
    size_t i = 0;
    bool End() const { return i >= s.size(); }
    // Moves on only when the character matches, so optional parts can be probed without losing the
    // position.
    bool Take(char c) {
        if (!End() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    // Exactly n digits (or between min and n when min is given).
    bool Digits(int n, int& out, int min = -1) {
        // At most n digits are consumed, and the rest is left for the caller's next check: with n
        // = 2, "123" reads 12 and leaves "3". On failure the cursor is not put back, so callers
        // must give up.
        if (min < 0) min = n;
        int count = 0;
        out = 0;
        while (count < n && !End() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            out = out * 10 + (s[i] - '0');
            ++i;
            ++count;
        }
        return count >= min;
    }
};

bool ValidParts(int y, int mo, int d, int h, int mi, int se) {
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || se > 59) return false;
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years and 1900 is not, so 1900-02-29 is refused.
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= lengths[mo - 1] + (mo == 2 && leap ? 1 : 0);
}

// "HH:mm[:ss[.fffffff]]" after the date.
bool ReadTime(Reader& r, int& h, int& mi, int& se, int64_t& fraction) {
    // The hour may have one digit, as in "9:05", but minutes and seconds need two. Seconds and
    // fraction keep the caller's zeros when absent.
    if (!r.Digits(2, h, 1) || !r.Take(':') || !r.Digits(2, mi)) return false;
    if (r.Take(':')) {
        if (!r.Digits(2, se)) return false;
        if (r.Take('.')) {
            // The first digit counts tenths of a second and each further one a tenth of that:
            // ".25" adds 2,000,000 and 500,000 ticks. From the eighth digit on the scale is 0, so
            // extra digits are accepted but add nothing.
            int64_t scale = TimeSpan::kTicksPerSecond / 10;
            int digits = 0;
            while (!r.End() && std::isdigit(static_cast<unsigned char>(r.s[r.i]))) {
                fraction += (r.s[r.i] - '0') * scale;
                scale /= 10;
                ++r.i;
                ++digits;
            }
            if (digits == 0) return false;
        }
    }
    return true;
}
}  // namespace

std::optional<DateTime> VTime::TryParseDate(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    Reader r{text};
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    int64_t fraction = 0;
    // A slash anywhere selects the month-first form, so "3/7/2024" is 7 March. That form takes no
    // zone; a trailing "Z" fails the end check.
    bool slashForm = text.find('/') != std::string_view::npos;
    if (slashForm) {
        if (!r.Digits(2, mo, 1) || !r.Take('/') || !r.Digits(2, d, 1) || !r.Take('/') || !r.Digits(4, y)) return std::nullopt;
        if (r.Take(' ') && !ReadTime(r, h, mi, se, fraction)) return std::nullopt;
    } else {
        if (!r.Digits(4, y) || !r.Take('-') || !r.Digits(2, mo) || !r.Take('-') || !r.Digits(2, d)) return std::nullopt;
        // Once a "T" or space is taken a valid time must follow, so "2024-03-07T" is refused.
        if ((r.Take('T') || r.Take(' ')) && !ReadTime(r, h, mi, se, fraction)) return std::nullopt;
    }
    if (!ValidParts(y, mo, d, h, mi, se)) return std::nullopt;
    DateTimeKind kind = DateTimeKind::Unspecified;
    int64_t offsetTicks = 0;
    bool hasOffset = false;
    if (!slashForm && r.Take('Z')) {
        kind = DateTimeKind::Utc;
    } else if (!slashForm && !r.End() && (r.s[r.i] == '+' || r.s[r.i] == '-')) {
        int sign = r.s[r.i] == '-' ? -1 : 1;
        ++r.i;
        int oh = 0, om = 0;
        if (!r.Digits(2, oh) || !r.Take(':') || !r.Digits(2, om) || oh > 14 || om > 59) return std::nullopt;
        // The offset is local minus universal time and is subtracted below: 12:00+02:00 is 10:00
        // UTC, which is then converted to this machine's local time.
        offsetTicks = sign * (oh * TimeSpan::kTicksPerHour + om * TimeSpan::kTicksPerMinute);
        hasOffset = true;
    }
    if (!r.End()) return std::nullopt;
    int64_t ticks = DateTime::FromParts(y, mo, d, h, mi, se).Ticks() + fraction;
    if (hasOffset) {
        // A moment given with its offset is read as that instant in local time.
        return DateTime(ticks - offsetTicks, DateTimeKind::Utc).ToLocalTime();
    }
    return DateTime(ticks, kind);
}

// The exception quotes the text as passed in, because TryParseDate trims only its own view.
DateTime VTime::StringToDate(std::string_view text) {
    if (auto date = TryParseDate(text)) return *date;
    throw VSdkException("not a date: " + std::string(text));
}
