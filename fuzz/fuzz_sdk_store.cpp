// The SDK store file as read at start-up: any bytes give members or "not a store", never a crash, and
// every member's text decodes (or not) as each kind of value without failing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/core/VCodec.h"
#include "sdk/core/VData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto members = VData::ParseFile(text);
    if (!members) return 0;
    for (auto& [key, value] : *members) {
        VCodec<int32_t>::Decode(value);
        VCodec<int64_t>::Decode(value);
        if (auto s = VCodec<std::string>::Decode(value)) VCodec<std::string>::Encode(*s);
        if (auto d = VCodec<DateTime>::Decode(value)) VCodec<DateTime>::Encode(*d);
        if (auto j = VCodec<VJson>::Decode(value)) VCodec<VJson>::Encode(*j);
    }
    return 0;
}
