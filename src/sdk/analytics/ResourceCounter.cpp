/*
 * Adds up resource flows in memory and turns each sum into one warehouse record. Summarize adds to
 * the entry for its flow, item type, item and currency; FlushCountMap, run by the scheduled action
 * and at a game stop, empties the entries into MessageSender.
 */
#include "sdk/analytics/ResourceCounter.h"

#include <optional>

#include "sdk/analytics/DwhResourceLog.h"
#include "sdk/analytics/MessageSender.h"
#include "sdk/analytics/SdkAnalyticsState.h"
#include "sdk/core/ScheduleAction.h"
#include "sdk/core/VConcurrentDict.h"
#include "sdk/core/VTime.h"
#include "sdk/core/VantorMain.h"
#include "sdk/core/WaitInit.h"

ResourceCounter::ResourceCounter()
    : countMap(std::make_unique<VConcurrentDict<ResourceInfo, int64_t, ResourceInfo::Hash>>()) {
    SdkAnalyticsState::Touch();
    hooks_.Add(VantorMain::OnGameStop, [this] { FlushCountMap(); });
    flushing = std::make_shared<ScheduleAction>(std::make_shared<WaitInit>([this] { FlushCountMap(); }),
                                                std::chrono::seconds(kFlushSeconds));
    flushing->Schedule();
}

ResourceCounter::~ResourceCounter() { flushing->cancel = true; }

void ResourceCounter::Summarize(FlowType flowType, const std::string& itemType, const std::string& itemId,
                                const std::string& currency, int64_t amount) {
    // Earning 10 and then 5 of the same item gives one entry of 15. The flow type is part of the
    // key, so sources and sinks do not cancel out.
    countMap->Compute(ResourceInfo{flowType, itemType, itemId, currency},
                      [amount](bool has, int64_t sum) { return std::optional<int64_t>(has ? sum + amount : amount); });
}

void ResourceCounter::FlushCountMap() {
    // Read once, so the records of one flush share a creation time.
    const int64_t now = VTime::CurrentTimeMillis();
    // The snapshot supplies the keys; its sums are ignored because they may have grown since.
    for (const auto& [key, ignored] : countMap->Snapshot()) {
        std::optional<int64_t> removed;
        // One call reads the current sum and removes the entry, so a later amount for this key
        // starts a new sum.
        countMap->Compute(key, [&](bool has, int64_t sum) -> std::optional<int64_t> {
            if (has) removed = sum;
            return std::nullopt;
        });
        // Empty when another flush has already taken this key, which avoids sending the sum twice.
        if (removed)
            MessageSender::Instance()->Enqueue(
                DwhResourceLog(key.flowType, key.itemType, key.itemId, key.currency, *removed, now));
    }
}
