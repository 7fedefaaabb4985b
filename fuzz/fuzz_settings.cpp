// Stored settings file: any bytes on disk must give either the parsed values or defaults with the file moved
// aside, never a crash; a store saves and reloads to the same values, and once a save has kept the last
// good copy, damage to the file brings that copy back.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzScratch.h"
#include "platform/Log.h"
#include "platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::SetSink([](Log::Level, const std::string&) {}), true);
    (void)quiet;
    const std::string dir = FuzzScratchDir();
    FuzzWriteOnly(Settings::kFileName, data, size);
    Settings first = Settings::Open(dir);
    first.SetInt("__fuzz_touch", 1);  // forces a save of whatever was read
    if (!first.Save()) std::abort();
    const std::string saved = first.ToJson();
    Settings second = Settings::Open(dir);
    if (second.ToJson() != saved) std::abort();
    second.SetInt("__fuzz_touch", 2);  // keeps `saved` as the last good copy
    if (!second.Save()) std::abort();
    std::ofstream(dir + "/" + Settings::kFileName, std::ios::binary | std::ios::trunc) << "{\"damaged";
    if (Settings::Open(dir).ToJson() != saved) std::abort();
    return 0;
}
