#pragma once
#include <string>

// The device the game runs on.
class Device {
public:
    // Made once (32 random hexadecimal digits) and kept in the stored settings under kIdentifierKey.
    static std::string UniqueIdentifier();

    static constexpr const char* kIdentifierKey = "DEVICE_UNIQUE_IDENTIFIER";
};
