#pragma once
#include <string>

// Random identifiers in the 36-character hyphenated form (8-4-4-4-12 lower-case hex digits, version 4),
// drawn from the operating system's entropy.
class VGuid {
public:
    static std::string NewGuid();
};
