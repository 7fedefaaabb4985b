#pragma once
#include "sdk/analytics/DwhEnums.h"
#include "sdk/analytics/DwhMessage.h"

// An ad shown to the player.
class DwhAdLog : public DwhMessage {
public:
    DwhAdLog(AdType type, const std::string& adWhere, int64_t clientCreateDate);
    DwhAdLog(AdType type, const std::string& adWhere, const std::string& adPrecision, const std::string& adCountry,
             double adRev, const std::string& adNetwork, const std::string& adMediation, int64_t clientCreateDate);

    AdType type;
    std::string adWhere;
    std::string adPrecision;
    std::string adCountry;
    double adRev = 0;
    std::string adNetwork;
    std::string adMediation;

protected:
    void WriteFields(Writer& writer) const override;
};
