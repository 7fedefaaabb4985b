#pragma once
#include <cstddef>
#include <string>

#include "sdk/analytics/DwhEnums.h"

// The key resource flows are summed under: equal when all four parts are equal (texts exactly).
struct ResourceInfo {
    FlowType flowType = FlowType::Source;
    std::string itemType;
    std::string itemId;
    std::string currency;

    bool operator==(const ResourceInfo&) const = default;

    struct Hash {
        size_t operator()(const ResourceInfo& key) const;
    };
};
