#pragma once
#include "sdk/analytics/DwhMessage.h"

// A step of a named funnel. funnelDay is the local date on which this funnel was first seen on the
// device (kept in the SDK store), so every step of one funnel carries the same day.
class DwhFunnelLog : public DwhMessage {
public:
    DwhFunnelLog(const std::string& funnelName, const std::string& action, int32_t priority,
                 int64_t clientCreateDate);

    std::string action;
    std::string funnelName;
    int32_t priority = 0;
    std::string funnelDay;

protected:
    void WriteFields(Writer& writer) const override;
};
