#pragma once
// A scratch directory for harnesses whose loader reads a file: made once per fuzzing process (under
// $TMPDIR; scripts/fuzz.sh points it at memory) and removed when the process ends.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

inline const std::string& FuzzScratchDir() {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorbel-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        static const std::string made = pattern;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        return pattern;
    }();
    return dir;
}

// Empties the scratch directory and writes the input as one file in it; returns the file's path.
inline std::string FuzzWriteOnly(const std::string& name, const uint8_t* data, size_t size) {
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(FuzzScratchDir(), ec))
        std::filesystem::remove_all(entry.path(), ec);
    const std::string path = FuzzScratchDir() + "/" + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}
