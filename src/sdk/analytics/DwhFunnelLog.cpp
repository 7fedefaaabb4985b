#include "sdk/analytics/DwhFunnelLog.h"

#include "platform/Clock.h"
#include "sdk/core/VData.h"
#include "sdk/core/VTime.h"

DwhFunnelLog::DwhFunnelLog(const std::string& funnelName, const std::string& action, int32_t priority,
                           int64_t clientCreateDate)
    : DwhMessage("DwhFunnelLog", "/funnel-log", clientCreateDate),
      action(TrimIfTooLong(action, 200)),
      funnelName(TrimIfTooLong(funnelName, 200)),
      priority(priority) {
    // The first step of a funnel fixes its day for every later step.
    funnelDay = VData::Instance()->GetOrSet<std::string>("FUNNEL_DAY_" + this->funnelName,
                                                         VTime::DateToString(Clock::Now()));
}

void DwhFunnelLog::WriteFields(Writer& w) const {
    w.Text("action", action);
    w.Text("funnelName", funnelName);
    w.Integer("priority", priority);
    w.Text("funnelDay", funnelDay);
}
