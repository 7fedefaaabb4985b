/*
 * Gathers the player, device and A/B state into a request, writes it as JSON and posts it to the
 * gateway. Build takes a snapshot, ToJson only formats it, and Connect sends it and decodes the
 * answer. Connect blocks its thread until the request ends, so it belongs on a worker.
 */
#include "sdk/core/SendConfig.h"

#include <nlohmann/json.hpp>

#include "sdk/core/HttpRequest.h"
#include "sdk/core/PlayerParams.h"
#include "sdk/core/VDeviceInfo.h"
#include "sdk/core/VSdkException.h"
#include "sdk/core/VantorConfig.h"
#include "sdk/core/VantorSettings.h"

namespace {
// Each Value is JSON text and is nested as parsed JSON; text that does not parse goes out as null.
nlohmann::ordered_json ToJsonList(const std::vector<ConfigObject>& list) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const ConfigObject& c : list) {
        nlohmann::ordered_json value = nlohmann::ordered_json::parse(c.Value, nullptr, false);
        if (value.is_discarded()) value = nullptr;
        out.push_back({{"name", c.Name}, {"value", value}});
    }
    return out;
}

// Turns plain text into a JSON string literal, the form ToJsonList expects of a Value. A bare
// device name would not parse and would be sent as null.
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }
}  // namespace

SendConfig SendConfig::Build() {
    SendConfig c;
    c.NumberOfVideo = PlayerParams::InterstitialAdCount() + PlayerParams::RewardAdCount();
    c.Level = PlayerParams::MaxPassedLevel();
    // Whole seconds, the fraction cut off: 1700000000999 ms becomes 1700000000.
    c.CreatedDate = VDeviceInfo::FirstLogInMillis() / 1000;
    c.RunningAbTesting = VantorConfig::RunningAbTesting();
    // Numbers are sent as strings here: a level of 12 appears as "12" in the properties and as the
    // number 12 in the top-level member.
    c.Properties = {
        {"deviceName", Quoted(VDeviceInfo::DeviceName())},
        {"numberOfVideos", Quoted(std::to_string(c.NumberOfVideo))},
        {"platform", Quoted(VDeviceInfo::Platform())},
        {"appversion", Quoted(VDeviceInfo::AppVersion())},
        {"level", Quoted(std::to_string(c.Level))},
    };
    c.AbTestingConfigs = VantorConfig::TestingConfigs();
    return c;
}

std::string SendConfig::ToJson() const {
    nlohmann::ordered_json j;
    j["NumberOfVideo"] = NumberOfVideo;
    j["Level"] = Level;
    j["createdDate"] = CreatedDate;
    // With no running test the member is still written, as null.
    j["runningABTesting"] = RunningAbTesting ? nlohmann::ordered_json(*RunningAbTesting) : nlohmann::ordered_json();
    j["properties"] = ToJsonList(Properties);
    j["abTestingConfigs"] = ToJsonList(AbTestingConfigs);
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

ReceiveConfig SendConfig::Connect() const {
    HttpRequest request;
    request.RequestType = "POST";
    request.URL = VantorSettings::Current().gatewayHost + kPath;
    request.JsonBody = ToJson();
    request.Headers = std::map<std::string, std::string>{{"Game-Id", VDeviceInfo::GameId()}};
    request.Timeout = std::chrono::seconds(100);
    request.Invoke();
    // Invoke lets no exception out, so Done is the only sign of failure; checking it first keeps
    // an empty Result from being reported as a decoding error.
    if (!request.Done()) throw VSdkException("remote configuration request failed: " + request.ErrorMessage());
    Result<ReceiveConfig> answer = ReceiveConfig::FromJson(request.Result());
    if (!answer) throw VSdkException("remote configuration answer: " + answer.error());
    return *answer;
}
