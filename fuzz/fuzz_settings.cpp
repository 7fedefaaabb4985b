// Stored settings file: any bytes on disk must give either the parsed values or defaults with the file moved
// aside, never a crash, and a store that saves and reloads to the same values.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Log.h"
#include "platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = [] {
        Log::SetSink([](Log::Level, const std::string&) {});
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zorbel-fuzz-settings-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec))
        std::filesystem::remove(entry.path(), ec);
    std::ofstream(dir + "/settings.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Settings first = Settings::Open(dir);
    first.SetInt("__fuzz_touch", 1);  // forces a save of whatever was read
    if (!first.Save()) std::abort();
    const std::string json = first.ToJson();
    if (Settings::Open(dir).ToJson() != json) std::abort();
    return 0;
}
