#pragma once
#include "sdk/analytics/DwhEnums.h"
#include "sdk/analytics/DwhMessage.h"

// A summed flow of one resource (coins earned, items spent...).
class DwhResourceLog : public DwhMessage {
public:
    DwhResourceLog(FlowType flowType, const std::string& itemType, const std::string& itemId,
                   const std::string& currency, int64_t amount, int64_t clientCreateDate);
    // The flow by name; a name other than "Source" or "Sink" throws.
    DwhResourceLog(const std::string& flowType, const std::string& itemType, const std::string& itemId,
                   const std::string& currency, int64_t amount, int64_t clientCreateDate);

    int64_t amount = 0;
    std::string currency;
    FlowType flowType;
    std::string itemId;
    std::string itemType;

protected:
    void WriteFields(Writer& writer) const override;
};
