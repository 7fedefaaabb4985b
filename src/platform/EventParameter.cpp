#include "platform/EventParameter.h"

#include <charconv>

namespace {
std::string Text(const std::variant<std::string, int64_t, double>& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value));
    return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}
}  // namespace

std::string DescribeEvent(const std::string& name, const EventParameters& parameters) {
    std::string line = name;
    for (const EventParameter& p : parameters) line += " " + p.name + "=" + Text(p.value);
    return line;
}
