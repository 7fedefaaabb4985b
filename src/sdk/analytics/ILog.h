#pragma once
#include <cstdint>
#include <string>

#include "platform/DateTime.h"
#include "sdk/analytics/DwhEnums.h"

// The game-facing warehouse log: ads shown, purchases, level results and resource flows. Each call
// first raises the player's highest passed level to maxPassedLevel (never lowers it).
class ILog {
public:
    virtual ~ILog() = default;
    virtual void AdsLog(int32_t maxPassedLevel, AdType type, const std::string& adWhere) = 0;
    virtual void InAppLog(int32_t maxPassedLevel, const std::string& productId, const std::string& currencyCode,
                          const std::string& price, const std::string& transactionId,
                          const std::string& purchaseToken, const std::string& where) = 0;
    virtual void LevelLog(int32_t level, TimeSpan duration, int32_t wave, const std::string& difficulty,
                          LevelStatus status) = 0;
    virtual void ResourceLog(int32_t maxPassedLevel, FlowType flowType, const std::string& itemType,
                             const std::string& itemId, const std::string& currency, int64_t amount) = 0;
};
