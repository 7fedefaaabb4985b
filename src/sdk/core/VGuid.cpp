#include "sdk/core/VGuid.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "sdk/core/VSdkException.h"

namespace {
// Identifiers must differ between installs and processes, so they come from the operating system's
// entropy, never from the game's replayable random source (a scripted run would give every install the
// same device id).
void FillFromEntropy(uint8_t* bytes, size_t count) {
    // getentropy rather than getrandom: the browser's C library has only this one (at most 256 bytes a call).
    for (size_t filled = 0; filled < count;) {
        const size_t chunk = std::min<size_t>(count - filled, 256);
        if (getentropy(bytes + filled, chunk) != 0)
            throw VSdkException(std::string("no entropy for an identifier: ") + std::strerror(errno));
        filled += chunk;
    }
}
}  // namespace

std::string VGuid::NewGuid() {
    uint8_t bytes[16];
    FillFromEntropy(bytes, sizeof bytes);
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xF];
    }
    return out;
}
