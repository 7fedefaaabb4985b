/*
 * Describes sprite pictures from their PNG header and an optional settings file, without decoding
 * pixels. Find and Exists share one cache keyed by resource path, and on a miss both go through
 * LoadSprite, which reads the size first and then the settings. A failed load is stored as null,
 * so the disk is not searched again until ClearCache empties the map.
 */
#include "platform/SpriteAsset.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/ProcessReset.h"
#include "platform/Resources.h"

namespace {
struct SpriteCache {
    std::map<std::string, std::shared_ptr<const SpriteAsset>, std::less<>> entries;  // null: known missing
};
SpriteCache& TheSpriteCache() {
    static SpriteCache cache;
    // A static initialiser runs once, so ClearCache is registered on the first use of the cache
    // and not on later calls.
    static const bool registered = (ProcessReset::Register(&SpriteAsset::ClearCache), true);
    (void)registered;
    return cache;
}

// PNG stores numbers with the highest byte first, whatever the machine's own order: bytes 0, 0, 1,
// 44 give 256 + 44 = 300.
uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Width and height from the IHDR chunk, which a valid PNG always carries first.
bool ReadPngSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    // Covers the 8 signature bytes, the chunk's 4-byte length and 4-byte type, then width at
    // offset 16 and height at offset 20.
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, header) || std::string(header + 12, header + 16) != "IHDR") return false;
    width = static_cast<int>(BigEndian32(header + 16));
    height = static_cast<int>(BigEndian32(header + 20));
    // Zero is refused, and so is a size too large for int, which the cast has turned negative.
    return width > 0 && height > 0;
}

void ReadSideFile(SpriteAsset& sprite) {
    auto file = Resources::FilePath(sprite.path + ".sprite", {".json"});
    if (!file) return;
    std::ifstream in(*file);
    // With exceptions turned off, a syntax error yields a discarded value, which the is_object
    // test below catches.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("Sprite settings " + *file + ": not a JSON object; using defaults");
        return;
    }
    try {
        if (json.contains("pixelsPerUnit")) {
            float ppu = json["pixelsPerUnit"].get<float>();
            // worldSize divides by this number, so zero or a negative value leaves the default in
            // place.
            if (ppu > 0) sprite.pixelsPerUnit = ppu;
        }
        if (json.contains("pivot")) sprite.pivot = {json["pivot"].at(0).get<float>(), json["pivot"].at(1).get<float>()};
        if (json.contains("border")) {
            auto& b = json["border"];
            sprite.borderLeft = b.at(0).get<float>();
            sprite.borderBottom = b.at(1).get<float>();
            sprite.borderRight = b.at(2).get<float>();
            sprite.borderTop = b.at(3).get<float>();
        }
    } catch (const nlohmann::json::exception& e) {
        Log::Warning("Sprite settings " + *file + ": " + e.what() + "; using defaults");
        // Fields read before the failure must not survive: with a border of three numbers,
        // pixelsPerUnit and pivot may already be set when at(3) throws. Rebuilding from path and
        // size puts all the settings back to their defaults.
        sprite = SpriteAsset{sprite.path, sprite.width, sprite.height};
    }
}

std::shared_ptr<const SpriteAsset> LoadSprite(std::string_view path, bool quiet) {
    auto file = Resources::FilePath(path, {".png"});
    if (!file) {
        if (!quiet) Log::Warning("Sprite \"" + std::string(path) + "\": " + file.error());
        return nullptr;
    }
    auto sprite = std::make_shared<SpriteAsset>();
    sprite->path = std::string(path);
    if (!ReadPngSize(*file, sprite->width, sprite->height)) {
        if (!quiet) Log::Warning("Sprite \"" + std::string(path) + "\": " + *file + " is not a PNG");
        return nullptr;
    }
    ReadSideFile(*sprite);
    return sprite;
}
}  // namespace

std::shared_ptr<const SpriteAsset> SpriteAsset::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    auto& entries = TheSpriteCache().entries;
    if (auto it = entries.find(path); it != entries.end()) return it->second;
    auto sprite = LoadSprite(path, false);
    entries.emplace(std::string(path), sprite);
    return sprite;
}

bool SpriteAsset::Exists(std::string_view path) {
    if (path.empty()) return false;
    auto& entries = TheSpriteCache().entries;
    if (auto it = entries.find(path); it != entries.end()) return it->second != nullptr;
    auto sprite = LoadSprite(path, true);
    entries.emplace(std::string(path), sprite);
    return sprite != nullptr;
}

// Sprites already handed out stay alive through their shared pointers.
void SpriteAsset::ClearCache() { TheSpriteCache().entries.clear(); }
