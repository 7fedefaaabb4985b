#pragma once
#include <string>

#include "core/SingletonDontDestroy.h"

// The publisher's checking hooks. The game calls them at level results, coin gains and interstitials;
// this build of the publisher's side forwards nothing, so they have no effect.
class VantorChecking final : public SingletonDontDestroy<VantorChecking> {
public:
    COMPONENT_TYPE(VantorChecking)

    void LogLevel(int levelPlay, int duration, int wave, const std::string& difficulty, const std::string& status) {}
    void LogResource(const std::string& flowType, const std::string& itemType, const std::string& itemId,
                     const std::string& currency, int amount, int valueBefore, int valueAfter) {}
    void LogAds(const std::string& type, const std::string& adId, const std::string& adSource,
                const std::string& adName, const std::string& adWhere, const std::string& status) {}

    // The device's unique identifier followed by a counter that grows by one at each call (kept in
    // "KEY_DATA_ADS_VANTOR").
    static std::string GetUniqueID();

    static constexpr const char* kCounterKey = "KEY_DATA_ADS_VANTOR";
};
