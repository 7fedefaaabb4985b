// The scheduled notifications file (notifications.json), read back at start: any bytes give the scheduled
// list or an empty one, never a crash, and a list that was read writes out and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "platform/LocalNotifications.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Log::SetSink([](Log::Level, const std::string&) {}), true);
    (void)quiet;
    FuzzWriteOnly(LocalNotifications::kFileName, data, size);
    LocalNotifications first(FuzzScratchDir());
    const std::vector<LocalNotification> read = first.Pending();
    if (read.empty()) return 0;
    first.Schedule(read.front());  // rewrites the file
    const std::vector<LocalNotification> again = LocalNotifications(FuzzScratchDir()).Pending();
    // Texts that are not UTF-8 are written with replacement characters, so only the rest must survive.
    if (again.size() != read.size() + 1) std::abort();
    for (size_t i = 0; i < read.size(); ++i)
        if (again[i].deliveryTime != read[i].deliveryTime || again[i].badgeNumber != read[i].badgeNumber ||
            again[i].repeating != read[i].repeating)
            std::abort();
    return 0;
}
