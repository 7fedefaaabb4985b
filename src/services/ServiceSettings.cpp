/*
 * Loads the service configuration from a JSON resource on the first Get and serves the cached copy
 * afterwards. Problems are logged and leave the affected fields at their defaults, so callers
 * always receive a usable object.
 */
#include "services/ServiceSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/Log.h"
#include "platform/ProcessReset.h"
#include "platform/Resources.h"

namespace {
// The static flag registers the reset hook just once, on the first call. A reset destroys the
// cached object, so a reference obtained from Get must not be kept across it.
std::optional<ServiceSettings>& Cached() {
    static std::optional<ServiceSettings> cached;
    static const bool registered = (ProcessReset::Register([] { Cached().reset(); }), true);
    (void)registered;
    return cached;
}

ServiceSettings Load() {
    ServiceSettings settings;
    Result<std::string> text = Resources::TryLoadText(ServiceSettings::kResourcePath);
    if (!text) {
        Log::Error("service settings: " + text.error());
        return settings;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // catches.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error(std::string("service settings: ") + ServiceSettings::kResourcePath + " is not a JSON object");
        return settings;
    }
    for (auto [key, field] : {std::pair{"adAppKey", &settings.adAppKey},
                              std::pair{"consentTestDeviceId", &settings.consentTestDeviceId},
                              std::pair{"notificationChannelId", &settings.notificationChannelId}}) {
        auto it = json.find(key);
        // An absent key is accepted silently and keeps the default; only a value of the wrong type
        // is logged.
        if (it == json.end()) continue;
        if (it->is_string())
            *field = it->get<std::string>();
        else
            Log::Error(std::string("service settings: ") + key + " must be a text");
    }
    return settings;
}
}  // namespace

const ServiceSettings& ServiceSettings::Get() {
    std::optional<ServiceSettings>& cached = Cached();
    // The result of a failed load is cached as well, so the file is not tried again until a reset.
    if (!cached) cached = Load();
    return *cached;
}
