/*
 * Builds identifiers from the device's own and a stored counter, which starts at 1 and is written
 * back before use.
 */
#include "services/VantorChecking.h"

#include "platform/Device.h"
#include "platform/Settings.h"

std::string VantorChecking::GetUniqueID() {
    Settings& settings = Settings::Current();
    const int counter = settings.GetInt(kCounterKey, 0) + 1;
    settings.SetInt(kCounterKey, counter);
    return Device::UniqueIdentifier() + std::to_string(counter);
}
