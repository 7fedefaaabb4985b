#pragma once
#include <string>

// A JSON object or array kept in the SDK store as its JSON text (the envelopes of unsent messages, the
// stored gateway answer). Callers parse and write the text themselves.
struct VJson {
    std::string text;
    bool operator==(const VJson&) const = default;
};
