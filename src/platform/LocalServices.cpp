/*
 * Turns the text of the services file into a checked configuration and installs a local
 * implementation for each outside service. Parse goes section by section: SectionOf finds the
 * object, a Section reads its members over the defaults already in the config, and a bad member
 * throws, which Parse turns into a failed Result. InstallLocalServices keeps the defaults when
 * reading or parsing fails, then builds the services from the config, so a broken file never stops
 * the installation.
 */
#include "platform/LocalServices.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/DataFile.h"
#include "platform/LocalAnalytics.h"
#include "platform/LocalAttribution.h"
#include "platform/LocalNotifications.h"
#include "platform/LocalRemoteConfig.h"
#include "platform/Log.h"
#include "platform/ReachabilityProbe.h"

namespace {
using nlohmann::json;

// Streaming drops trailing zeros, so a limit of 1 reads "1" in a message, where std::to_string
// would give "1.000000".
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Reads one member if present; throws a message naming it when it has the wrong type.
struct Section {
    // Only a reference: it points into Parse's root or at the static object in SectionOf, and must
    // not outlive either.
    const json& object;
    std::string name;

    // Returns null for an absent key, on which the readers leave their output alone; this is how
    // defaults survive. An explicit null in the JSON is present and fails the type test, so it
    // throws unless the caller dealt with it first.
    const json* Member(const char* key, bool (json::*isType)() const, const char* typeName) const {
        auto it = object.find(key);
        if (it == object.end()) return nullptr;
        if (!((*it).*isType)()) throw std::runtime_error(name + "." + key + " must be " + typeName);
        return &*it;
    }
    // Both limits are allowed values, and out changes only after the check. With limits 0 and 1, a
    // 1 is stored and a 1.5 throws.
    void Read(const char* key, double& out, double min, double max) const {
        if (const json* v = Member(key, &json::is_number, "a number")) {
            const double value = v->get<double>();
            if (value < min || value > max)
                throw std::runtime_error(name + "." + key + " must be between " + Number(min) + " and " + Number(max));
            out = value;
        }
    }
    // A number written as 5.0 is refused, because the parser holds it as floating point. The value
    // is compared in 64 bits before narrowing, so 3000000000 fails the range check instead of
    // wrapping into it.
    void Read(const char* key, int& out, int min, int max) const {
        if (const json* v = Member(key, &json::is_number_integer, "a whole number")) {
            const int64_t value = v->get<int64_t>();
            if (value < min || value > max)
                throw std::runtime_error(name + "." + key + " must be between " + std::to_string(min) + " and " +
                                         std::to_string(max));
            out = static_cast<int>(value);
        }
    }
    void Read(const char* key, bool& out) const {
        if (const json* v = Member(key, &json::is_boolean, "true or false")) out = v->get<bool>();
    }
    void Read(const char* key, std::string& out) const {
        if (const json* v = Member(key, &json::is_string, "a text")) out = v->get<std::string>();
    }
    // Three outcomes: an absent key keeps the current value, null clears it, and true or false
    // replaces it. Null has to be handled first because Member would reject it.
    void ReadOptional(const char* key, std::optional<bool>& out) const {
        auto it = object.find(key);
        if (it != object.end() && it->is_null()) {
            out.reset();
            return;
        }
        bool value = false;
        // This call checks the type so that the error text mentions null; Read would repeat the
        // check with its own wording.
        if (Member(key, &json::is_boolean, "true, false or null")) {
            Read(key, value);
            out = value;
        }
    }
    void ReadOptional(const char* key, std::optional<double>& out, double min, double max) const {
        auto it = object.find(key);
        if (it != object.end() && it->is_null()) {
            out.reset();
            return;
        }
        double value = 0;
        if (Member(key, &json::is_number, "a number or null")) {
            // Throws when out of range, so out is not assigned in that case.
            Read(key, value, min, max);
            out = value;
        }
    }
};

// A missing section is read as an empty object, so all its members keep their defaults. That
// object is static because a reference to it is returned.
const json& SectionOf(const json& root, const char* key) {
    static const json empty = json::object();
    auto it = root.find(key);
    if (it == root.end()) return empty;
    if (!it->is_object()) throw std::runtime_error(std::string(key) + " must be an object");
    return *it;
}
}  // namespace

Result<LocalServicesConfig> LocalServicesConfig::Parse(const std::string& text) {
    // The false argument turns parse exceptions off; broken text yields a discarded value, tested
    // on the next line.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return Result<LocalServicesConfig>::Fail("not a JSON object");
    LocalServicesConfig c;
    try {
        const Section ads{SectionOf(root, "ads"), "ads"};
        ads.Read("interstitialFillRate", c.ads.interstitialFillRate, 0, 1);
        ads.Read("rewardedFillRate", c.ads.rewardedFillRate, 0, 1);
        ads.Read("bannerFillRate", c.ads.bannerFillRate, 0, 1);
        ads.Read("failFirstLoads", c.ads.failFirstLoads, 0, 1000000);
        ads.Read("showFailRate", c.ads.showFailRate, 0, 1);
        ads.Read("loadSeconds", c.ads.loadSeconds, 0, 3600);
        ads.Read("adSeconds", c.ads.adSeconds, 0, 3600);
        ads.Read("rewardedRetrySeconds", c.ads.rewardedRetrySeconds, 0, 3600);
        ads.ReadOptional("revenue", c.ads.revenue, 0, 1000);

        const Section consent{SectionOf(root, "consent"), "consent"};
        consent.Read("inEea", c.consent.inEea);
        consent.Read("updateError", c.consent.updateError);
        consent.Read("formError", c.consent.formError);

        const Section analytics{SectionOf(root, "analytics"), "analytics"};
        // Starting from the default's own name lets an absent member pass through the same parsing
        // as a given one and end at the default again.
        std::string status = DependencyStatusName(c.analyticsDependencies);
        analytics.Read("dependencyStatus", status);
        if (!ParseDependencyStatus(status, c.analyticsDependencies))
            throw std::runtime_error("analytics.dependencyStatus: unknown status \"" + status + "\"");

        const Section network{SectionOf(root, "network"), "network"};
        network.ReadOptional("reachable", c.reachable);
        network.Read("probeHost", c.probeHost);
        network.Read("probePort", c.probePort, 1, 65535);
        network.Read("intervalSeconds", c.probeIntervalSeconds, 1, 86400);

        const Section referrer{SectionOf(root, "installReferrer"), "installReferrer"};
        referrer.Read("responseCode", c.installReferrer.responseCode, -1000, 1000);
        referrer.Read("referrer", c.installReferrer.referrer);
        referrer.Read("errorMessage", c.installReferrer.errorMessage);
    } catch (const std::exception& e) {
        return Result<LocalServicesConfig>::Fail(e.what());
    }
    return c;
}

void InstallLocalServices(const std::string& dataDir, bool realNetworkCheck) {
    LocalServicesConfig config;
    const std::string path = DataFile::In(dataDir, LocalServicesConfig::kFileName);
    std::string error;
    if (std::optional<std::string> text = DataFile::Read(path, &error)) {
        Result<LocalServicesConfig> parsed = LocalServicesConfig::Parse(*text);
        if (parsed)
            config = *parsed;
        else
            Log::Error(path + ": " + parsed.error() + "; the local services use their defaults");
    } else if (!error.empty()) {
        // With no text and an empty error, nothing is logged and the defaults apply silently.
        Log::Error(error + "; the local services use their defaults");
    }

    AdNetwork::Install(std::make_unique<LocalAdNetwork>(config.ads));
    ConsentService::Install(std::make_unique<LocalConsentService>(dataDir, config.consent));
    AnalyticsService::Install(std::make_unique<LocalAnalytics>(dataDir, config.analyticsDependencies));
    RemoteConfigService::Install(std::make_unique<LocalRemoteConfig>(dataDir));
    AttributionService::Install(std::make_unique<LocalAttribution>(dataDir));
    NotificationService::Install(std::make_unique<LocalNotifications>(dataDir));
    InstallReferrerService::Install(std::make_unique<FixedInstallReferrer>(config.installReferrer));
    // Tests whether an answer was given, not what it is: a configured false also lands here and
    // installs a fixed false. With none given, realNetworkCheck decides between a fixed true and
    // the probe.
    if (config.reachable || !realNetworkCheck)
        NetworkReachability::Install(std::make_unique<FixedReachability>(config.reachable.value_or(true)));
    else
        NetworkReachability::Install(
            std::make_unique<ReachabilityProbe>(config.probeHost, config.probePort, config.probeIntervalSeconds));
}
