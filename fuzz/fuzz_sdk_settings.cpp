// The SDK settings file (sdk.json beside the stored settings): any bytes give settings or one message that
// names the file, never a crash; settings that load are the ones put in force.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzScratch.h"
#include "sdk/core/VantorSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = FuzzWriteOnly("sdk.json", data, size);
    Result<VantorSettings> settings = VantorSettings::LoadFile(path);
    if (!settings) {
        if (settings.error().find("sdk.json") == std::string::npos) std::abort();
        return 0;
    }
    VantorSettings::Set(*settings);
    const VantorSettings current = VantorSettings::Current();
    if (current.gatewayHost != settings->gatewayHost || current.gameId != settings->gameId) std::abort();
    return 0;
}
