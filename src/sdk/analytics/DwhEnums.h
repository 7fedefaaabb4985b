#pragma once
#include <cstdint>
#include <string>

// Enums of the warehouse records; the records carry them by value name.
enum class AdType : int32_t { Interstitial = 0, Reward = 1 };
enum class FlowType : int32_t { Source = 0, Sink = 1 };
enum class LevelStatus : int32_t { Fail = 0, Pass = 1 };

const char* AdTypeName(AdType type);
const char* FlowTypeName(FlowType flow);
const char* LevelStatusName(LevelStatus status);
// "Source" or "Sink" exactly; any other name throws VSdkException.
FlowType FlowTypeFromName(const std::string& name);
