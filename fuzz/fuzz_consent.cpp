// The player's stored consent answer (consent.json): any bytes are read as an answer or as "ask again",
// never a crash; an answer that was read stands without asking.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzScratch.h"
#include "platform/LocalConsentService.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::SetSink([](Log::Level, const std::string&) {}), true);
    (void)quiet;
    FuzzWriteOnly(LocalConsentService::kFileName, data, size);
    LocalConsentService service(FuzzScratchDir(), {true, "", ""});
    const ConsentStatus status = service.Status();
    if (status != ConsentStatus::Unknown && status != ConsentStatus::Obtained) std::abort();
    service.Update({}, nullptr);
    if (service.Status() !=
        (status == ConsentStatus::Obtained ? ConsentStatus::Obtained : ConsentStatus::Required))
        std::abort();
    return 0;
}
