/*
 * Gathers settings, device facts and first-launch times into one Info record and hands out copies
 * of its fields. Get() fills the record under InfoMutex when it is empty, and it then stays
 * unchanged until ResetState. A device installed after the fill is therefore seen only through
 * GetDeviceId, which bypasses the record and asks the current device.
 */
#include "sdk/core/VDeviceInfo.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>

#include "platform/Clock.h"
#include "sdk/core/SdkCoreState.h"
#include "sdk/core/VData.h"
#include "sdk/core/VDevice.h"
#include "sdk/core/VTime.h"
#include "sdk/core/VantorSettings.h"

namespace {
struct Info {
    std::string gameId, gameName, platform, appVersion, sdkCoreVersion, deviceName, deviceId;
    DateTime firstLogInDateTime;
    int64_t firstLogInMillis = 0;
};

std::mutex& InfoMutex() {
    static std::mutex m;
    return m;
}
std::optional<Info>& Filled() {
    static std::optional<Info> info;
    return info;
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values other than EOF, hence the unsigned char parameter
    // for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The lock covers the whole fill, so racing callers wait for one result; nothing called from the
// fill may come back here, because the mutex is not recursive. The returned reference outlives the
// lock, so ResetState must not run while a getter is copying.
const Info& Get() {
    SdkCoreState::Touch();
    std::lock_guard guard(InfoMutex());
    if (!Filled()) {
        const VantorSettings settings = VantorSettings::Current();
        VDevice& device = VDevice::Current();
        Info info;
        info.gameId = Lower(settings.gameId);
        info.gameName = Lower(settings.productName);
        info.platform = "android";
        info.appVersion = Lower(settings.version);
        info.sdkCoreVersion = VDeviceInfo::kSdkCoreVersion;
        info.deviceName = Lower(device.DeviceName());
        info.deviceId = device.DeviceId();
        auto data = VData::Instance();
        info.firstLogInDateTime = data->GetOrSet<DateTime>("FIRST_DATE", Clock::Now());
        info.firstLogInMillis = data->GetOrSet<int64_t>("CREATE_DATE", VTime::CurrentTimeMillis());
        // Published only when complete: a throw above leaves the record empty, and the next call
        // fills it anew.
        Filled() = std::move(info);
    }
    return *Filled();
}
}  // namespace

std::string VDeviceInfo::GameId() { return Get().gameId; }
std::string VDeviceInfo::GameName() { return Get().gameName; }
std::string VDeviceInfo::Platform() { return Get().platform; }
std::string VDeviceInfo::AppVersion() { return Get().appVersion; }
std::string VDeviceInfo::SdkCoreVersion() { return Get().sdkCoreVersion; }
std::string VDeviceInfo::DeviceName() { return Get().deviceName; }
std::string VDeviceInfo::DeviceId() { return Get().deviceId; }
DateTime VDeviceInfo::FirstLogInDateTime() { return Get().firstLogInDateTime; }
int64_t VDeviceInfo::FirstLogInMillis() { return Get().firstLogInMillis; }
std::string VDeviceInfo::GetDeviceId() { return VDevice::Current().DeviceId(); }

void VDeviceInfo::ResetState() {
    std::lock_guard guard(InfoMutex());
    Filled().reset();
}
