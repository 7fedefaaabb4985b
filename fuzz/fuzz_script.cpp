// Input scripts (--script FILE) are read from outside: any text must parse or be refused, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<ScriptStep> steps;
    std::string error;
    ParseScript(std::string(reinterpret_cast<const char*>(data), size), steps, error);
    return 0;
}
