#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// One named value of an event sent to an outside service: text, integer or float.
struct EventParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};
using EventParameters = std::vector<EventParameter>;

// "name k=v k=v", the one-line form the local services write to the debug log.
std::string DescribeEvent(const std::string& name, const EventParameters& parameters);
// One JSON line for an event file: {"time": universal time, "event": name, "params": {name: value, ...}}.
std::string EventJsonLine(const std::string& name, const EventParameters& parameters);
