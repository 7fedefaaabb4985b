#include "sdk/core/CorePopupForceUpdate.h"

#include <cctype>
#include <charconv>
#include <vector>

#include <optional>

#include "platform/Log.h"
#include "sdk/core/ForceUpdateConfig.h"
#include "sdk/core/VantorConfig.h"
#include "sdk/core/VantorMain.h"
#include "sdk/core/VantorSettings.h"

namespace {
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

// A whole number with optional surrounding blanks and sign, as an integer parse accepts.
std::optional<long long> ParsePart(const std::string& part) {
    size_t b = 0, e = part.size();
    while (b < e && std::isspace(static_cast<unsigned char>(part[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(part[e - 1]))) --e;
    if (b < e && part[b] == '+') ++b;
    long long value = 0;
    auto [ptr, ec] = std::from_chars(part.data() + b, part.data() + e, value);
    if (b == e || ec != std::errc() || ptr != part.data() + e || value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return value;
}
}  // namespace

void CorePopupForceUpdate::Init() {
    if (hooked_) return;
    hooked_ = true;
    VantorMain::OnInitComplete.Add([] { Check(); });
}

void CorePopupForceUpdate::ResetState() { hooked_ = false; }

int CorePopupForceUpdate::CompareVersion(const std::string& configured, const std::string& running) {
    std::vector<std::string> c = Split(configured), r = Split(running);
    for (size_t i = 0; i < std::min(c.size(), r.size()); ++i) {
        auto a = ParsePart(c[i]), b = ParsePart(r[i]);
        if (!a || !b) return -1;
        if (*a != *b) return *a > *b ? 1 : -1;
    }
    return 0;
}

void CorePopupForceUpdate::Check() {
    auto config = VantorConfig::Instance<ForceUpdateConfig>();
    const std::string version = VantorSettings::Current().version;
    const int a = CompareVersion(config->v_core_popupUpdate_minVersion_android(), version);
    const int b = CompareVersion(config->v_core_popupUpdate_targetVersion_android(), version);
    if (a <= 0 && b <= 0) return;
    VantorMain::Host()->ShowForceUpdatePopup(a > 0, StoreAddress());
}

std::string CorePopupForceUpdate::StoreAddress() {
    const VantorSettings settings = VantorSettings::Current();
    const std::string storePage = settings.storeAddress + settings.gameId;
    std::string address = VantorConfig::Instance<ForceUpdateConfig>()->v_core_popupUpdate_url_store_android();
    if (address.empty()) return storePage;
    if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0 && address.rfind("market://", 0) != 0) {
        Log::Warning("forced-update store address refused (not a web or store address): " + address);
        return storePage;
    }
    return address;
}
