#pragma once
#include "platform/DateTime.h"
#include "sdk/analytics/DwhMessage.h"

// The player came back on the day-th calendar day after the first launch (day 0 is the first launch).
class DwhRetentionLog : public DwhMessage {
public:
    DwhRetentionLog(int32_t day, const DateTime& localDate, int64_t clientCreateDate);
    // The date as text; one that does not parse throws VSdkException.
    DwhRetentionLog(int32_t day, const std::string& localDate, int64_t clientCreateDate);

    int32_t day = 0;
    std::string localDate;  // "yyyy-MM-dd"

protected:
    void WriteFields(Writer& writer) const override;
};
