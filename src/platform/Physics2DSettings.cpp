/*
 * Keeps one bit mask per layer for the collision matrix and fills it from JSON text or from a
 * fixed table. Load reads the text and hands it to Parse; if either step fails it logs the reason
 * and returns BuiltIn, so its caller gets settings rather than an error. Parse fills a fresh
 * object and stops at the first bad entry, so half-read settings never get out. Matrix changes go
 * through SetCollides, which keeps both halves equal.
 */
#include "platform/Physics2DSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Resources.h"

using json = nlohmann::json;

namespace {
constexpr const char* kResourcePath = "Settings/Physics2D";

bool ValidLayer(int layer) { return layer >= 0 && layer < Physics2DSettings::kLayerCount; }

// The type test comes first because get<int> throws on a string or an array; 3.0 is refused as
// well, being a float to the parser. The path in at ends up in the message, as in
// "Settings/Physics2D.json: ignore[2][0]: expected...".
Result<int> ReadLayer(const json& value, const std::string& at) {
    if (!value.is_number_integer() || !ValidLayer(value.get<int>()))
        return Result<int>::Fail(at + ": expected a layer number 0 to 31, got " + value.dump());
    return value.get<int>();
}
}  // namespace

// The range check guards both the array index and the shift, since shifting a 32-bit value by 32
// or more is undefined.
bool Physics2DSettings::Collides(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (masks_[a] >> b) & 1u;
}

// Writes both rows to stay symmetric: (7, 10, false) clears bit 10 of row 7 and bit 7 of row 10.
// When a equals b, both lines touch the same bit.
void Physics2DSettings::SetCollides(int a, int b, bool collides) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    if (collides) {
        masks_[a] |= 1u << b;
        masks_[b] |= 1u << a;
    } else {
        masks_[a] &= ~(1u << b);
        masks_[b] &= ~(1u << a);
    }
}

uint32_t Physics2DSettings::CollisionMask(int layer) const { return ValidLayer(layer) ? masks_[layer] : 0; }

Physics2DSettings Physics2DSettings::BuiltIn() {
    // Keep in step with assets/Resources/Settings/Physics2D.json (a test compares the two).
    Physics2DSettings s;
    // The loop reaches 3 itself, so objects on this layer do not hit one another either.
    for (int other = 0; other < kLayerCount; ++other) s.SetCollides(3, other, false);  // flying to the HUD
    s.SetCollides(10, 10, false);  // animals pass through one another
    s.SetCollides(7, 7, false);    // spent rabbit copies neither pile up...
    s.SetCollides(7, 10, false);   // ...nor block an animal still flying
    return s;
}

Result<Physics2DSettings> Physics2DSettings::Parse(std::string_view text, std::string_view shown) {
    using R = Result<Physics2DSettings>;
    const std::string file(shown);
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return R::Fail(file + ": not valid JSON");
    if (!doc.is_object()) return R::Fail(file + ": expected an object");
    // Starts with all layers colliding, not from BuiltIn, so an empty object yields a full matrix.
    // The two layer keys only clear bits, so their order does not matter.
    Physics2DSettings s;
    for (auto& [key, value] : doc.items()) {
        const std::string at = file + ": " + key;
        if (key == "gravity") {
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                return R::Fail(at + ": expected [x, y], got " + value.dump());
            s.gravity = {value[0].get<float>(), value[1].get<float>()};
            // A number such as 1e39 fits a double but turns infinite as a float.
            if (!std::isfinite(s.gravity.x) || !std::isfinite(s.gravity.y)) return R::Fail(at + ": not a finite vector");
        } else if (key == "velocityIterations" || key == "positionIterations") {
            if (!value.is_number_integer() || value.get<int>() < 1 || value.get<int>() > 100)
                return R::Fail(at + ": expected a count 1 to 100, got " + value.dump());
            (key == "velocityIterations" ? s.velocityIterations : s.positionIterations) = value.get<int>();
        } else if (key == "collidesWithNothing") {
            if (!value.is_array()) return R::Fail(at + ": expected a list of layers");
            for (size_t i = 0; i < value.size(); ++i) {
                auto layer = ReadLayer(value[i], at + "[" + std::to_string(i) + "]");
                if (!layer) return R::Fail(layer.error());
                for (int other = 0; other < kLayerCount; ++other) s.SetCollides(*layer, other, false);
            }
        } else if (key == "ignore") {
            if (!value.is_array()) return R::Fail(at + ": expected a list of [layer, layer] pairs");
            for (size_t i = 0; i < value.size(); ++i) {
                const std::string item = at + "[" + std::to_string(i) + "]";
                if (!value[i].is_array() || value[i].size() != 2) return R::Fail(item + ": expected [layer, layer]");
                auto a = ReadLayer(value[i][0], item + "[0]");
                if (!a) return R::Fail(a.error());
                auto b = ReadLayer(value[i][1], item + "[1]");
                if (!b) return R::Fail(b.error());
                s.SetCollides(*a, *b, false);
            }
        } else {
            // A misspelt key fails the whole parse instead of being skipped silently.
            return R::Fail(at + ": unknown setting");
        }
    }
    return s;
}

Physics2DSettings Physics2DSettings::Load() {
    auto text = Resources::TryLoadText(kResourcePath);
    if (!text) {
        Log::Warning("Physics2D settings: " + text.error() + "; using the built-in matrix");
        return BuiltIn();
    }
    auto parsed = Parse(*text, std::string(kResourcePath) + ".json");
    if (!parsed) {
        Log::Error("Physics2D settings: " + parsed.error() + "; using the built-in matrix");
        return BuiltIn();
    }
    return *parsed;
}
