#pragma once
#include <cstdint>
#include <string>

#include "platform/DateTime.h"

// The process-wide description of app and device that every SDK request carries, filled once on first
// use. Fill it on the main thread (the SDK start-up does, in the remote configuration module's start):
// the device identifier comes from the platform. The first fill of a store also records the first
// launch ("FIRST_DATE", "CREATE_DATE"), so those keep the first run's time as long as the store exists.
class VDeviceInfo {
public:
    static constexpr const char* kSdkCoreVersion = "2.2.4";

    static std::string GameId();      // application identifier, lower-cased
    static std::string GameName();    // product name, lower-cased
    static std::string Platform();    // "android"
    static std::string AppVersion();  // lower-cased
    static std::string SdkCoreVersion();
    static std::string DeviceName();  // lower-cased
    static std::string DeviceId();
    static DateTime FirstLogInDateTime();  // local time of the first launch
    static int64_t FirstLogInMillis();     // epoch milliseconds of the first launch
    static std::string GetDeviceId();

    static void ResetState();
};
