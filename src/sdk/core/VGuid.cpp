#include "sdk/core/VGuid.h"

#include <cstdint>

#include "platform/Random.h"

std::string VGuid::NewGuid() {
    uint32_t words[4];
    for (uint32_t& w : words) w = Random::NextUInt();
    words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
    words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;  // variant 1
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) out += '-';
        out += digits[(words[i / 8] >> (28 - 4 * (i % 8))) & 0xF];
    }
    return out;
}
