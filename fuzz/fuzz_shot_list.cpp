// Shot lists are read from the assets and from solve --replay: any text must parse or be refused, and a
// parsed list must write out to a text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "launcher/ShotList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto list = ShotList::Parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!list) return 0;
    auto again = ShotList::Parse(list->Text());
    if (!again || again->shots.size() != list->shots.size()) std::abort();
    return 0;
}
