#pragma once
#include <memory>
#include <string>
#include <vector>

// What the SDK needs of the device it runs on. The front end may install its own; the built-in one
// names the device after the machine, keeps a generated identifier where the host keeps it
// (IVantorHost::KeepDeviceId), reads the system language from the locale environment (LC_ALL, LC_MESSAGES,
// LANG) and records the addresses it is asked to open (OpenedUrls) without starting anything.
class VDevice {
public:
    virtual ~VDevice() = default;
    virtual std::string DeviceName() = 0;
    // Stable across runs.
    virtual std::string DeviceId() = 0;
    // The language's English name ("English", "French", ...), or "Unknown".
    virtual std::string SystemLanguage() = 0;
    virtual void OpenUrl(const std::string& address) = 0;

    static VDevice& Current();
    static void Install(std::unique_ptr<VDevice> device);
    // The addresses the built-in device was asked to open, oldest first.
    static std::vector<std::string> OpenedUrls();
    static void ResetState();
};
