/*
 * Converts the remote configuration between JSON text and ReceiveConfig. Decoding fails as a whole
 * when the outer shape is wrong, but a bad entry in the list costs only that entry. Each value is
 * held as JSON text, so its type survives the trip both ways.
 */
#include "sdk/core/ReceiveConfig.h"

#include <nlohmann/json.hpp>

namespace {
// Bytes that are not valid UTF-8 are replaced rather than making dump throw.
std::string Dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }
}  // namespace

Result<ReceiveConfig> ReceiveConfig::FromJson(const std::string& text) {
    // With exceptions turned off, bad input comes back as a discarded value, which the next line
    // turns into a failure.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return Result<ReceiveConfig>::Fail("not JSON");
    if (!json.is_object()) return Result<ReceiveConfig>::Fail("not a JSON object");
    ReceiveConfig config;
    if (auto it = json.find("runningABTesting"); it != json.end() && !it->is_null()) {
        if (!it->is_string()) return Result<ReceiveConfig>::Fail("runningABTesting is not a text");
        config.RunningAbTesting = it->get<std::string>();
    }
    auto configs = json.find("configs");
    if (configs == json.end() || configs->is_null()) return config;
    if (!configs->is_array()) return Result<ReceiveConfig>::Fail("configs is not a list");
    for (const nlohmann::json& entry : *configs) {
        if (!entry.is_object()) continue;
        auto name = entry.find("name");
        if (name == entry.end() || !name->is_string()) continue;
        ReceiveConfigObject object;
        object.Name = name->get<std::string>();
        // The value is kept as JSON text: the number 5 becomes 5, while the text on keeps its
        // quotes. Without a "value" member the object's default stays.
        if (auto value = entry.find("value"); value != entry.end()) object.Value = Dump(*value);
        if (auto ab = entry.find("abTesting"); ab != entry.end() && !ab->is_null()) {
            // Nothing has been added to the list yet, so continue drops the whole entry, not just
            // the flag.
            if (!ab->is_boolean()) continue;
            object.AbTesting = ab->get<bool>();
        }
        config.Configs.push_back(std::move(object));
    }
    return config;
}

std::string ReceiveConfig::ToJson() const {
    nlohmann::ordered_json j;
    j["runningABTesting"] = RunningAbTesting ? nlohmann::ordered_json(*RunningAbTesting) : nlohmann::ordered_json();
    j["configs"] = nlohmann::ordered_json::array();
    for (const ReceiveConfigObject& c : Configs) {
        // Parsing the text again nests the value as real JSON instead of a quoted string; text
        // that does not parse is written as null.
        nlohmann::ordered_json value = nlohmann::ordered_json::parse(c.Value, nullptr, false);
        if (value.is_discarded()) value = nullptr;
        j["configs"].push_back({{"name", c.Name}, {"value", value}, {"abTesting", c.AbTesting}});
    }
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
