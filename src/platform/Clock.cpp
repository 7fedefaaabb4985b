#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

#include "platform/ProcessReset.h"

namespace {
struct ClockState {
    bool frozen = false;
    int64_t frozenUtc = 0;
    int64_t skew = 0;  // added to the real clock
    bool fixedZone = false;
    int64_t offset = 0;
};

std::mutex mutex;
ClockState state;
bool registered = false;

void ResetClock() {
    std::lock_guard lock(mutex);
    state = ClockState{};
}

// Called with the mutex held.
ClockState& State() {
    if (!registered) {
        registered = true;
        ProcessReset::Register(ResetClock);
    }
    return state;
}

int64_t SystemUtcTicks() {
    using namespace std::chrono;
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime::kUnixEpochTicks + since / 100;
}

int64_t SystemOffset(int64_t utcTicks) {
    const std::time_t t =
        static_cast<std::time_t>((utcTicks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond;
}

int64_t OffsetAtUtc(const ClockState& s, int64_t utcTicks) {
    return s.fixedZone ? s.offset : SystemOffset(utcTicks);
}
int64_t UtcNowTicks(const ClockState& s) {
    return s.frozen ? s.frozenUtc : SystemUtcTicks() + s.skew;
}
}  // namespace

DateTime Clock::UtcNow() {
    std::lock_guard lock(mutex);
    return DateTime(UtcNowTicks(State()), DateTimeKind::Utc);
}

DateTime Clock::Now() {
    std::lock_guard lock(mutex);
    const ClockState& s = State();
    const int64_t utc = UtcNowTicks(s);
    return DateTime(utc + OffsetAtUtc(s, utc), DateTimeKind::Local);
}

DateTime Clock::Today() {
    return Now().Date();
}

void Clock::Set(DateTime moment) {
    const int64_t utc =
        moment.Kind() == DateTimeKind::Local ? moment.ToUniversalTime().Ticks() : moment.Ticks();
    std::lock_guard lock(mutex);
    ClockState& s = State();
    s.frozen = true;
    s.frozenUtc = utc;
}

void Clock::Advance(TimeSpan span) {
    std::lock_guard lock(mutex);
    ClockState& s = State();
    if (s.frozen)
        s.frozenUtc += span.Ticks();
    else
        s.skew += span.Ticks();
}

void Clock::SetLocalOffset(TimeSpan offset) {
    std::lock_guard lock(mutex);
    ClockState& s = State();
    s.fixedZone = true;
    s.offset = offset.Ticks();
}

void Clock::UseSystemClock() {
    ResetClock();
}

TimeSpan Clock::LocalOffsetAtUtc(int64_t utcTicks) {
    std::lock_guard lock(mutex);
    return TimeSpan(OffsetAtUtc(State(), utcTicks));
}

TimeSpan Clock::LocalOffsetForLocal(int64_t localTicks) {
    std::lock_guard lock(mutex);
    const ClockState& s = State();
    // The offset at the instant the wall time names; one correction step settles it outside DST changes.
    const int64_t guess = OffsetAtUtc(s, localTicks);
    return TimeSpan(OffsetAtUtc(s, localTicks - guess));
}
