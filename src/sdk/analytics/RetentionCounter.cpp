#include "sdk/analytics/RetentionCounter.h"

#include <memory>

#include "platform/Clock.h"
#include "sdk/analytics/DwhRetentionLog.h"
#include "sdk/analytics/MessageSender.h"
#include "sdk/core/PlayerParams.h"
#include "sdk/core/VData.h"
#include "sdk/core/VTime.h"
#include "sdk/core/WaitInit.h"

namespace {
int32_t DaysFromTo(const DateTime& from, const DateTime& to) {
    const DateTime a = from.Date(), b = to.Date();
    return b > a ? static_cast<int32_t>((b - a).Days()) : 0;
}
}  // namespace

VRoutine RetentionCounter::Init() {
    Refresh();
    VData::Instance()->Save(kLatestDateKey, Clock::Now());
    co_yield nullptr;
}

void RetentionCounter::Refresh() {
    const int64_t now = VTime::CurrentTimeMillis();
    const DateTime firstLogin = FirstLoginDate();
    VData::Instance()->Compute<DateTime>(kLatestDateKey, [&](bool hasValue, const DateTime& latest) {
        if (!hasValue) {
            ScheduleRetentionMessage(Retention(), firstLogin, now);
            return firstLogin;
        }
        if (Clock::Today() > latest.Date()) ScheduleRetentionMessage(Retention(), firstLogin, now);
        return latest;
    });
}

void RetentionCounter::ScheduleRetentionMessage(int32_t day, DateTime firstLogin, int64_t clientCreateDate) {
    std::make_shared<WaitInit>([day, firstLogin, clientCreateDate] {
        MessageSender::Instance()->Enqueue(DwhRetentionLog(day, firstLogin, clientCreateDate));
    })->Schedule();
}

DateTime RetentionCounter::FirstLoginDate() { return PlayerParams::FirstLoginDate(); }

int32_t RetentionCounter::Retention() { return DaysFromTo(FirstLoginDate(), Clock::Today()); }

bool RetentionCounter::RetentionChanged() {
    const DateTime latest = VData::Instance()->GetOrDefault(kLatestDateKey, FirstLoginDate());
    return Clock::Today() > latest.Date();
}
