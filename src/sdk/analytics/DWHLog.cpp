#include "sdk/analytics/DWHLog.h"

#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "sdk/analytics/DwhAdLog.h"
#include "sdk/analytics/DwhInAppLog.h"
#include "sdk/analytics/DwhLevelLog.h"
#include "sdk/analytics/MessageSender.h"
#include "sdk/analytics/ResourceCounter.h"
#include "sdk/core/PlayerParams.h"
#include "sdk/core/VTime.h"
#include "sdk/core/WaitInit.h"

void DWHLog::AdsLog(int32_t maxPassedLevel, AdType type, const std::string& adWhere) {
    PlayerParams::SetMaxPassedLevel(maxPassedLevel);
    AdsLog(type, adWhere);
}

void DWHLog::InAppLog(int32_t maxPassedLevel, const std::string& productId, const std::string& currencyCode,
                      const std::string& price, const std::string& transactionId, const std::string& purchaseToken,
                      const std::string& where) {
    PlayerParams::SetMaxPassedLevel(maxPassedLevel);
    InAppLog(productId, currencyCode, price, transactionId, purchaseToken, where);
}

void DWHLog::ResourceLog(int32_t maxPassedLevel, FlowType flowType, const std::string& itemType,
                         const std::string& itemId, const std::string& currency, int64_t amount) {
    PlayerParams::SetMaxPassedLevel(maxPassedLevel);
    ResourceLog(flowType, itemType, itemId, currency, amount);
}

void DWHLog::AdsLog(AdType type, const std::string& adWhere) {
    if (type == AdType::Interstitial)
        PlayerParams::SetInterstitialAdCount(PlayerParams::InterstitialAdCount() + 1);
    else
        PlayerParams::SetRewardAdCount(PlayerParams::RewardAdCount() + 1);
    const int64_t now = VTime::CurrentTimeMillis();
    DeferredSend([=] { return std::make_unique<DwhAdLog>(type, adWhere, now); });
}

void DWHLog::InAppLog(const std::string& productId, const std::string& currencyCode, const std::string& price,
                      const std::string& transactionId, const std::string& purchaseToken, const std::string& where) {
    const int64_t now = VTime::CurrentTimeMillis();
    DeferredSend([=] {
        return std::make_unique<DwhInAppLog>(productId, currencyCode, price, transactionId, purchaseToken, where, now);
    });
}

void DWHLog::LevelLog(int32_t level, TimeSpan duration, int32_t wave, const std::string& difficulty,
                      LevelStatus status) {
    const int64_t now = VTime::CurrentTimeMillis();
    DeferredSend([=] {
        return std::make_unique<DwhLevelLog>(level, WholeSeconds(duration), wave, difficulty, status, now);
    });
}

void DWHLog::ResourceLog(FlowType flowType, const std::string& itemType, const std::string& itemId,
                         const std::string& currency, int64_t amount) {
    ResourceCounter::Instance()->Summarize(flowType, itemType, itemId, currency, amount);
}

int32_t DWHLog::WholeSeconds(TimeSpan duration) {
    const double seconds = std::trunc(duration.TotalSeconds());
    if (seconds < std::numeric_limits<int32_t>::min() || seconds > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(seconds);
}

void DWHLog::DeferredSend(std::function<std::unique_ptr<DwhMessage>()> build) {
    std::make_shared<WaitInit>([build = std::move(build)] {
        try {
            MessageSender::Instance()->Enqueue(*build());
        } catch (const std::exception& e) {
            ::Log::Warning(std::string("Warehouse record dropped: ") + e.what());
        }
    })->Schedule();
}
