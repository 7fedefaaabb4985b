/*
 * Reads the textures and measures of a spline shape from JSON and keeps the result per path. Load
 * finds and reads the file, and Parse turns the text into a SpriteShape or an error naming the
 * offending field. Parse touches neither the cache nor the log; Load does both, and it stores
 * failures as null so that a broken resource is not read again before ClearCache.
 */
#include "platform/SpriteShape.h"

#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/ProcessReset.h"
#include "platform/Resources.h"

namespace {
std::map<std::string, std::shared_ptr<const SpriteShape>, std::less<>>& ShapeCache() {
    static std::map<std::string, std::shared_ptr<const SpriteShape>, std::less<>> cache;
    // Registers ClearCache once, when the cache is first used.
    static const bool registered = (ProcessReset::Register(&SpriteShape::ClearCache), true);
    (void)registered;
    return cache;
}
}  // namespace

Result<SpriteShape> SpriteShape::Parse(std::string_view text, std::string_view path) {
    const std::string where = "Sprite shape \"" + std::string(path) + "\": ";
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return Result<SpriteShape>::Fail(where + "not a JSON object");
    SpriteShape shape;
    shape.path = std::string(path);
    // Declared outside the try block so that the handler can still name the key whose value failed
    // to convert.
    std::string field;
    try {
        // Keys left out keep the struct's defaults, while an unknown key fails the whole parse, so
        // a misspelt name is reported instead of ignored.
        for (auto& [key, value] : json.items()) {
            field = key;
            if (key == "fillTexture") shape.fillTexture = value.get<std::string>();
            else if (key == "edgeTexture") shape.edgeTexture = value.get<std::string>();
            else if (key == "fillPixelsPerUnit") shape.fillPixelsPerUnit = value.get<float>();
            else if (key == "edgeHeight") shape.edgeHeight = value.get<float>();
            else if (key == "edgeOffset") shape.edgeOffset = value.get<float>();
            else return Result<SpriteShape>::Fail(where + "/" + key + ": unknown field");
        }
    } catch (const nlohmann::json::exception&) {
        return Result<SpriteShape>::Fail(where + "/" + field + ": wrong type");
    }
    // This value is used as a divisor when the fill tile is sized, so zero cannot be allowed. An
    // edge height of zero is accepted below.
    if (shape.fillPixelsPerUnit <= 0) return Result<SpriteShape>::Fail(where + "/fillPixelsPerUnit: must be positive");
    if (shape.edgeHeight < 0) return Result<SpriteShape>::Fail(where + "/edgeHeight: must not be negative");
    // Empty means no texture and skips the path check. Comparing the pointer with fillTexture's
    // address tells which field to name in the error.
    for (const std::string* texture : {&shape.fillTexture, &shape.edgeTexture})
        if (!texture->empty())
            if (std::string why = Resources::CheckPath(*texture); !why.empty())
                return Result<SpriteShape>::Fail(where + (texture == &shape.fillTexture ? "/fillTexture: " : "/edgeTexture: ") + why);
    return shape;
}

std::shared_ptr<const SpriteShape> SpriteShape::Load(std::string_view path) {
    auto& cache = ShapeCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const SpriteShape> shape;
    auto file = Resources::FilePath(path, {".json"});
    if (!file) {
        Log::Warning("Sprite shape \"" + std::string(path) + "\": " + file.error());
    } else {
        std::ifstream in(*file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (auto parsed = Parse(text, path); !parsed) Log::Error(parsed.error());
        else shape = std::make_shared<const SpriteShape>(std::move(*parsed));
    }
    // Runs after success and failure alike, so a null entry records a failed load.
    cache.emplace(std::string(path), shape);
    return shape;
}

void SpriteShape::ClearCache() { ShapeCache().clear(); }
