#include "sdk/analytics/DwhEnums.h"

#include "sdk/core/VSdkException.h"

const char* AdTypeName(AdType type) { return type == AdType::Interstitial ? "Interstitial" : "Reward"; }

const char* FlowTypeName(FlowType flow) { return flow == FlowType::Source ? "Source" : "Sink"; }

const char* LevelStatusName(LevelStatus status) { return status == LevelStatus::Fail ? "Fail" : "Pass"; }

FlowType FlowTypeFromName(const std::string& name) {
    if (name == "Source") return FlowType::Source;
    if (name == "Sink") return FlowType::Sink;
    throw VSdkException("Unknown flow type: " + name);
}
