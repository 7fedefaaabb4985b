#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Result.h"
#include "sdk/core/ReceiveConfigObject.h"

// The gateway's answer (and its stored copy under "VANTOR_CONFIG"): the running A/B test
// ("runningABTesting", text or null) and the values ("configs").
struct ReceiveConfig {
    std::optional<std::string> RunningAbTesting;
    std::vector<ReceiveConfigObject> Configs;

    // The answer must be a JSON object; a missing or null "configs" is an empty list. An entry that is
    // not an object with a text "name" is skipped, as is one whose "abTesting" is not a boolean.
    static Result<ReceiveConfig> FromJson(const std::string& text);
    std::string ToJson() const;
};
