// The tester's services file: any bytes give either the parsed knobs or one message, never a crash, and
// parsed knobs stay inside their documented ranges.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/LocalServices.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Result<LocalServicesConfig> parsed = LocalServicesConfig::Parse(text);
    if (!parsed) {
        if (parsed.error().empty()) std::abort();
        return 0;
    }
    const LocalAdConfig& ads = parsed->ads;
    for (double rate : {ads.interstitialFillRate, ads.rewardedFillRate, ads.bannerFillRate, ads.showFailRate})
        if (!(rate >= 0 && rate <= 1)) std::abort();
    if (ads.failFirstLoads < 0 || parsed->probePort < 1 || parsed->probePort > 65535) std::abort();
    return 0;
}
