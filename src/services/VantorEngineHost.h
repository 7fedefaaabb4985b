#pragma once
#include <string>

#include "sdk/core/IVantorHost.h"

// The game engine as the publisher SDK's host: the SDK keeps its files beside the stored settings, its
// device id in them ("VANTOR_DEVICE_ID"), ticks from the frame of the scene object "Vantor"
// (VantorHostComponent) and shows the forced-update popup from its template.
class VantorEngineHost : public IVantorHost {
public:
    // Installs the host (main thread, with an engine running): finds or makes the root object "Vantor",
    // kept across scene loads, with its VantorHostComponent. Safe to call again.
    static void Install();
    // Registers the host's component types (VantorHostComponent, VantorPopupForceUpdate).
    static void RegisterComponents();

    std::string DataDirectory() override;
    std::string KeepDeviceId(const std::string& fresh) override;
    void ShowForceUpdatePopup(bool updateOnly, const std::string& storeAddress) override;

    static constexpr const char* kObjectName = "Vantor";
    static constexpr const char* kDeviceIdKey = "VANTOR_DEVICE_ID";
};
