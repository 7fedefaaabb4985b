// The warehouse envelopes parked in the SDK store ("Request_Queue"), read back as the sender reads them
// at launch and on continue: decoded from the store's value text, then as a list of envelopes. A list
// that reads back must write out to the same list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/DataWrapper.h"
#include "sdk/core/VCodec.h"
#include "sdk/core/VSdkException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string stored(reinterpret_cast<const char*>(data), size);
    const std::optional<VJson> value = VCodec<VJson>::Decode(stored);
    if (!value) return 0;
    std::vector<DataWrapper> envelopes;
    try {
        envelopes = DataWrapper::FromJsonList(value->text);
    } catch (const VSdkException&) {
        return 0;
    }
    const std::vector<DataWrapper> again = DataWrapper::FromJsonList(DataWrapper::ToJsonList(envelopes));
    if (again.size() != envelopes.size()) std::abort();
    for (size_t i = 0; i < again.size(); ++i) {
        const DataWrapper& a = again[i];
        const DataWrapper& b = envelopes[i];
        if (a.MessageType != b.MessageType || a.URL != b.URL || a.Data != b.Data || a.failCount != 0) std::abort();
    }
    return 0;
}
