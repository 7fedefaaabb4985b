// The configuration gateway's answer: any bytes decode to an answer or a clear failure; a decoded answer
// survives its own stored form unchanged, and applying it to the setting holders never fails.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sdk/core/ActionLogConfig.h"
#include "sdk/core/ForceUpdateConfig.h"
#include "sdk/core/ReceiveConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Result<ReceiveConfig> answer = ReceiveConfig::FromJson(text);
    if (!answer) return 0;
    const std::string stored = answer->ToJson();
    Result<ReceiveConfig> again = ReceiveConfig::FromJson(stored);
    if (!again || again->ToJson() != stored) std::abort();
    ForceUpdateConfig forceUpdate;
    ActionLogConfig actionLog;
    for (const ReceiveConfigObject& object : answer->Configs) {
        forceUpdate.TrySetField(object.Name, object.Value);
        actionLog.TrySetField(object.Name, object.Value);
        object.ValueText();
    }
    return 0;
}
