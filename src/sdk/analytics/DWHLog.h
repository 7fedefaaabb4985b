#pragma once
#include <functional>
#include <memory>

#include "sdk/analytics/ILog.h"
#include "sdk/core/VSingleton.h"

class DwhMessage;

// The SDK's public entry for game-specific warehouse records. Calls may come before the SDK start-up
// has finished: the record keeps the time of the call but is built (with the A/B and retention values
// of that moment) and queued only once start-up has succeeded. Resource flows are summed first and
// leave with the resource counter's next flush.
class DWHLog : public VSingleton<DWHLog>, public ILog {
public:
    static std::shared_ptr<ILog> Log() { return Instance(); }

    void AdsLog(int32_t maxPassedLevel, AdType type, const std::string& adWhere) override;
    void InAppLog(int32_t maxPassedLevel, const std::string& productId, const std::string& currencyCode,
                  const std::string& price, const std::string& transactionId, const std::string& purchaseToken,
                  const std::string& where) override;
    void LevelLog(int32_t level, TimeSpan duration, int32_t wave, const std::string& difficulty,
                  LevelStatus status) override;
    void ResourceLog(int32_t maxPassedLevel, FlowType flowType, const std::string& itemType,
                     const std::string& itemId, const std::string& currency, int64_t amount) override;

    // The same without touching the highest passed level.
    void AdsLog(AdType type, const std::string& adWhere);
    void InAppLog(const std::string& productId, const std::string& currencyCode, const std::string& price,
                  const std::string& transactionId, const std::string& purchaseToken, const std::string& where);
    void ResourceLog(FlowType flowType, const std::string& itemType, const std::string& itemId,
                     const std::string& currency, int64_t amount);

    // Whole seconds of a duration; one outside the 32-bit range gives the smallest 32-bit value.
    static int32_t WholeSeconds(TimeSpan duration);

private:
    // Builds the record once start-up has succeeded and queues it; a failure to build is dropped.
    static void DeferredSend(std::function<std::unique_ptr<DwhMessage>()> build);
};
