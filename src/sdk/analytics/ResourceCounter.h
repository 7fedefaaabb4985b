#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "sdk/analytics/ResourceInfo.h"
#include "sdk/analytics/SdkEventHooks.h"
#include "sdk/core/VSingleton.h"

template <class K, class V, class Hash>
class VConcurrentDict;
class ScheduleAction;

// Sums resource flows per (flow, item type, item id, currency) and queues one resource record per sum
// every 5 seconds once start-up has succeeded, and at every game stop. Sums live in memory only.
class ResourceCounter : public VSingleton<ResourceCounter> {
public:
    static constexpr int kFlushSeconds = 5;

    ResourceCounter();
    ~ResourceCounter();

    // Adds amount to the key's sum; safe from any thread, atomic per key.
    void Summarize(FlowType flowType, const std::string& itemType, const std::string& itemId,
                   const std::string& currency, int64_t amount);
    // Queues a record for every sum and starts those keys afresh; an amount added meanwhile goes to the
    // next flush, never to two.
    void FlushCountMap();

private:
    std::unique_ptr<VConcurrentDict<ResourceInfo, int64_t, ResourceInfo::Hash>> countMap;
    std::shared_ptr<ScheduleAction> flushing;
    SdkEventHooks hooks_;
};
