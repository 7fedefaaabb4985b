// Input scripts (--script FILE) are read from outside: any text must parse or be refused, never crash, and
// any screenshot name is judged (allowed or refused) without touching the file system's contents.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Script.h"
#include "ScriptOutput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScriptOutput output({"/nonexistent-zorbel-fuzz/data"});
    std::vector<ScriptStep> steps;
    std::string error;
    if (!ParseScript(std::string(reinterpret_cast<const char*>(data), size), steps, error)) return 0;
    for (const ScriptStep& step : steps)
        if (step.kind == ScriptStep::Kind::Screenshot) output.Allows(step.text, error);
    return 0;
}
