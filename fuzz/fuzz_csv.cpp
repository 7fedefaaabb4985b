// Data tables and the stored quest set: any text must read as records or give one clear error, never crash,
// and a quest set that reads back must write and read again to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/CsvTable.h"
#include "data/DataQuest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t records = 0;
    size_t cells = 0;
    const std::string error = CsvTable::Read(
        text, "CSV/Fuzz", [&records](size_t count) { records = count; },
        [&](std::string_view column, std::string_view cell, size_t record, std::string& why) {
            if (record >= records) std::abort();
            ++cells;
            int value = 0;
            if (column == "n" && !CsvTable::ParseInt(cell, value)) {
                why = "not a whole number";
                return false;
            }
            return true;
        });
    if (!error.empty() && error.rfind("CSV/Fuzz: line ", 0) != 0) std::abort();

    if (auto set = QuestOneDay::FromJson(text)) {
        const std::string once = set->ToJson();
        auto again = QuestOneDay::FromJson(once);
        if (!again || again->ToJson() != once) std::abort();
    }
    return 0;
}
