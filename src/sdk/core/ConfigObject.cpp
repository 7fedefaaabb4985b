#include "sdk/core/ConfigObject.h"

#include <nlohmann/json.hpp>

std::string ConfigObject::ValueText() const {
    nlohmann::json j = nlohmann::json::parse(Value, nullptr, false);
    if (j.is_discarded() || j.is_null()) return {};
    if (j.is_string()) return j.get<std::string>();
    if (j.is_boolean()) return j.get<bool>() ? "True" : "False";
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
