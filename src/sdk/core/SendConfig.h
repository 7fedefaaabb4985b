#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/ConfigObject.h"
#include "sdk/core/ReceiveConfig.h"

// The remote configuration request: what the gateway needs to pick this player's values and A/B test.
struct SendConfig {
    static constexpr const char* kPath = "/kapigateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters";

    int32_t NumberOfVideo = 0;
    int32_t Level = 0;
    int64_t CreatedDate = 0;  // first launch, epoch seconds
    std::optional<std::string> RunningAbTesting;
    std::vector<ConfigObject> Properties;
    std::vector<ConfigObject> AbTestingConfigs;

    // The request for the current player, device and A/B state.
    static SendConfig Build();
    std::string ToJson() const;
    // POSTs the request to the gateway (header "Game-Id", 100 s timeout) and decodes the answer.
    // Throws VSdkException when there is no successful answer or it does not decode.
    ReceiveConfig Connect() const;
};
