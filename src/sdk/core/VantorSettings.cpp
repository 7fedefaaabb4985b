#include "sdk/core/VantorSettings.h"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "sdk/core/SdkCoreState.h"

namespace {
std::mutex& SettingsMutex() {
    static std::mutex m;
    return m;
}
VantorSettings& Stored() {
    static VantorSettings settings;
    return settings;
}
}  // namespace

VantorSettings VantorSettings::Current() {
    std::lock_guard guard(SettingsMutex());
    return Stored();
}

void VantorSettings::Set(VantorSettings settings) {
    SdkCoreState::Touch();
    std::lock_guard guard(SettingsMutex());
    Stored() = std::move(settings);
}

void VantorSettings::ResetState() { Set(VantorSettings{}); }

Result<VantorSettings> VantorSettings::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<VantorSettings>::Fail(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return Result<VantorSettings>::Fail(path + ": not a JSON object");
    VantorSettings settings;
    std::pair<const char*, std::string*> members[] = {
        {"gatewayHost", &settings.gatewayHost}, {"warehouseHost", &settings.warehouseHost},
        {"gameId", &settings.gameId},           {"productName", &settings.productName},
        {"version", &settings.version},         {"storeAddress", &settings.storeAddress},
    };
    for (auto& [name, value] : json.items()) {
        std::string* target = nullptr;
        for (auto& [known, field] : members)
            if (name == known) target = field;
        if (!target) return Result<VantorSettings>::Fail(path + ": /" + name + ": unknown setting");
        if (!value.is_string()) return Result<VantorSettings>::Fail(path + ": /" + name + ": must be text");
        *target = value.get<std::string>();
    }
    return settings;
}
