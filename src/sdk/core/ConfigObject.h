#pragma once
#include <string>

// One named value of the remote configuration (JSON members "name" and "value"). The value may be any
// JSON value and is kept as its JSON text.
struct ConfigObject {
    std::string Name;
    std::string Value = "null";

    // The value's plain text form: a text as itself, numbers in invariant form, booleans as "True" or
    // "False", null as empty, objects and arrays as their JSON.
    std::string ValueText() const;
    bool operator==(const ConfigObject&) const = default;
};
