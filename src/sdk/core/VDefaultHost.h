#pragma once
#include <string>

#include "sdk/core/IVantorHost.h"

// A host that needs nothing of a game engine: files in the given directory, the device id in the SDK's
// own store, and the forced-update request written to the log (a console program has no popup). The
// program calls VantorMain::Tick from its own loop.
class VDefaultHost : public IVantorHost {
public:
    explicit VDefaultHost(std::string dataDirectory) : dataDirectory_(std::move(dataDirectory)) {}

    std::string DataDirectory() override { return dataDirectory_; }
    std::string KeepDeviceId(const std::string& fresh) override;
    void ShowForceUpdatePopup(bool updateOnly, const std::string& storeAddress) override;

    static constexpr const char* kDeviceIdKey = "VANTOR_DEVICE_ID";

private:
    std::string dataDirectory_;
};
