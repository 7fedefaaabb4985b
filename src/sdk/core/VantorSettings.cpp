/*
 * Keeps the settings in force as one mutex-guarded value and reads replacements from JSON.
 * LoadFile starts from the defaults, overlays the file's members, checks both hosts with
 * RefusedAddress and returns the result without installing it; the caller passes it to Set. A
 * failed load therefore leaves the current settings untouched. The helpers lower down pick the
 * host out of an address and decide whether it means this machine.
 */
#include "sdk/core/VantorSettings.h"

#include <cctype>
#include <cstdio>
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
// Hold SettingsMutex while using this reference; Current copies the value out before the lock is
// released.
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
    // Runs before the lock is taken, so SettingsMutex is not held during the call.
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
    // The false argument turns parse exceptions off; bad input comes back as a discarded value,
    // tested next.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return Result<VantorSettings>::Fail(path + ": not a JSON object");
    VantorSettings settings;
    if (auto allow = json.find("allowPlainHttp"); allow != json.end()) {
        if (!allow->is_boolean()) return Result<VantorSettings>::Fail(path + ": /allowPlainHttp: must be true or false");
        settings.allowPlainHttp = allow->get<bool>();
        // Removed because the loop below accepts only text members and would reject this one as an
        // unknown setting.
        json.erase(allow);
    }
    std::pair<const char*, std::string*> members[] = {
        {"gatewayHost", &settings.gatewayHost}, {"warehouseHost", &settings.warehouseHost},
        {"gameId", &settings.gameId},           {"productName", &settings.productName},
        {"version", &settings.version},         {"storeAddress", &settings.storeAddress},
    };
    // Members absent from the file keep their defaults, while one unknown name or non-text value
    // fails the whole load.
    for (auto& [name, value] : json.items()) {
        std::string* target = nullptr;
        for (auto& [known, field] : members)
            if (name == known) target = field;
        if (!target) return Result<VantorSettings>::Fail(path + ": /" + name + ": unknown setting");
        if (!value.is_string()) return Result<VantorSettings>::Fail(path + ": /" + name + ": must be text");
        *target = value.get<std::string>();
    }
    const std::pair<const char*, const std::string*> hosts[] = {{"gatewayHost", &settings.gatewayHost},
                                                                 {"warehouseHost", &settings.warehouseHost}};
    // Checked after all members are read, so the place of allowPlainHttp in the file does not
    // matter.
    for (auto& [name, url] : hosts)
        if (std::optional<std::string> why = settings.RefusedAddress(*url))
            return Result<VantorSettings>::Fail(path + ": /" + name + ": " + *why);
    return settings;
}

namespace {
// The prefix must be lower case, since only the text's characters are lowered before comparing.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The host of an http:// address: what stands between "http://" (and any user part) and the port or path.
std::string HostOf(const std::string& url) {
    std::string rest = url.substr(7);
    // The path goes first, so an '@' or ':' in it cannot be mistaken for a user part or port.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (size_t at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    // A bracketed IPv6 host contains colons itself, so it is returned before the port cut. If ']'
    // is missing, npos + 1 wraps to 0 and the result is empty, which is not loopback.
    if (!rest.empty() && rest[0] == '[') return rest.substr(0, rest.find(']') + 1);
    rest = rest.substr(0, rest.find(':'));
    for (char& c : rest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return rest;
}

bool IsLoopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8, written as four decimal parts.
    unsigned parts[4];
    char tail = 0;
    return std::sscanf(host.c_str(), "%u.%u.%u.%u%c", &parts[0], &parts[1], &parts[2], &parts[3], &tail) == 4 &&
           parts[0] == 127 && parts[1] < 256 && parts[2] < 256 && parts[3] < 256;
}
}  // namespace

std::optional<std::string> VantorSettings::RefusedAddress(const std::string& url) const {
    if (allowPlainHttp || !StartsWithNoCase(url, "http://")) return std::nullopt;
    if (IsLoopback(HostOf(url))) return std::nullopt;
    return "plain http:// to " + HostOf(url) + " is refused (use https://, or set allowPlainHttp)";
}
