/*
 * Turns an event's name and parameters into one line of text, either plain for a log or JSON
 * stamped with the current universal time.
 */
#include "platform/EventParameter.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"

namespace {
std::string ValueText(const std::variant<std::string, int64_t, double>& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    // The shortest text that reads back as the same double takes at most 24 characters, so 32 are
    // enough.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
    return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}
}  // namespace

std::string DescribeEvent(const std::string& name, const EventParameters& parameters) {
    std::string line = name;
    for (const EventParameter& p : parameters) line += " " + p.name + "=" + ValueText(p.value);
    return line;
}

std::string EventJsonLine(const std::string& name, const EventParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // When a name repeats, the later value wins here, while DescribeEvent prints both.
    for (const EventParameter& p : parameters)
        std::visit([&](const auto& value) { params[p.name] = value; }, p.value);
    nlohmann::ordered_json line = {{"time", Clock::UtcNow().ToString()}, {"event", name}, {"params", params}};
    // Indent -1 keeps the record on one line, and invalid UTF-8 is replaced instead of throwing.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
