/*
 * Keeps one device object for the whole process, plus the addresses the built-in one was asked to
 * open. Both sit in function-local statics behind DeviceMutex, and the first Current() that finds
 * no device creates the built-in one. Its identifier passes from VGuid through the host and is
 * then held in memory under the device's own lock.
 */
#include "sdk/core/VDevice.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/Log.h"
#include "sdk/core/SdkCoreState.h"
#include "sdk/core/VGuid.h"
#include "sdk/core/VantorMain.h"

namespace {
std::mutex& DeviceMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::string>& Opened() {
    static std::vector<std::string> urls;
    return urls;
}

class BuiltInDevice : public VDevice {
public:
    std::string DeviceName() override {
        char name[256] = {};
        // The buffer is zeroed and its last byte withheld from the call, so a cut-off name is
        // still terminated.
        if (gethostname(name, sizeof name - 1) != 0 || name[0] == 0) return "desktop";
        return name;
    }
    std::string DeviceId() override {
        std::lock_guard guard(mutex_);
        // The new GUID is only an offer: VDefaultHost answers with the id already in its store, if
        // there is one. A throw leaves id_ empty, so the next call tries again.
        if (id_.empty()) id_ = VantorMain::Host()->KeepDeviceId(VGuid::NewGuid());
        return id_;
    }
    std::string SystemLanguage() override {
        const char* value = nullptr;
        // The first variable that is set and not empty decides; an empty LC_ALL falls through to
        // LC_MESSAGES.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (const char* v = std::getenv(name); v && *v) {
                value = v;
                break;
            }
        if (!value) return "Unknown";
        const std::string locale = value;
        if (locale == "C" || locale.rfind("C.", 0) == 0 || locale == "POSIX") return "English";
        // "pt_BR.UTF-8" is cut to "pt" and gives "Portuguese".
        const std::string code = locale.substr(0, 2);
        static const std::pair<const char*, const char*> names[] = {
            {"en", "English"},   {"fr", "French"},     {"de", "German"},    {"es", "Spanish"},
            {"it", "Italian"},   {"pt", "Portuguese"}, {"ru", "Russian"},   {"ja", "Japanese"},
            {"ko", "Korean"},    {"zh", "Chinese"},    {"vi", "Vietnamese"}, {"th", "Thai"},
            {"id", "Indonesian"}, {"tr", "Turkish"},   {"ar", "Arabic"},    {"nl", "Dutch"},
            {"pl", "Polish"},    {"sv", "Swedish"},    {"hi", "Hindi"},     {"uk", "Ukrainian"},
        };
        for (auto& [c, n] : names)
            if (code == c) return n;
        return "Unknown";
    }
    void OpenUrl(const std::string& address) override {
        Log::Info("open address: " + address);
        std::lock_guard guard(DeviceMutex());
        Opened().push_back(address);
    }

private:
    std::mutex mutex_;
    std::string id_;
};

std::unique_ptr<VDevice>& Installed() {
    static std::unique_ptr<VDevice> device;
    return device;
}
}  // namespace

// The reference is used after the lock is released, so callers must not hold it across an Install
// or ResetState, which destroy the object.
VDevice& VDevice::Current() {
    SdkCoreState::Touch();
    std::lock_guard guard(DeviceMutex());
    if (!Installed()) Installed() = std::make_unique<BuiltInDevice>();
    return *Installed();
}

void VDevice::Install(std::unique_ptr<VDevice> device) {
    SdkCoreState::Touch();
    std::lock_guard guard(DeviceMutex());
    // Installing null empties the slot, and the next Current() creates the built-in device again.
    Installed() = std::move(device);
}

std::vector<std::string> VDevice::OpenedUrls() {
    std::lock_guard guard(DeviceMutex());
    return Opened();
}

void VDevice::ResetState() {
    std::lock_guard guard(DeviceMutex());
    Installed().reset();
    Opened().clear();
}
