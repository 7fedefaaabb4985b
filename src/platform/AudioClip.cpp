/*
 * Finds sound files by resource path and keeps the result per path until ClearCache, so callers
 * share one clip. WAV lengths are read by walking the file's chunks; other formats, and WAV files
 * that cannot be read, get length 0.
 */
#include "platform/AudioClip.h"

#include <cstdint>
#include <fstream>
#include <map>

#include "platform/Log.h"
#include "platform/ProcessReset.h"
#include "platform/Resources.h"

namespace {
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& ClipCache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    static const bool registered = (ProcessReset::Register(&AudioClip::ClearCache), true);
    (void)registered;
    return cache;
}

// The top byte is cast before shifting, since 0x80 or more would shift into the sign of an int.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Length of a PCM WAV file from its fmt and data chunks; 0 when it cannot tell.
float WavLength(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::string(riff, riff + 4) != "RIFF" ||
        std::string(riff + 8, riff + 12) != "WAVE")
        return 0;
    uint32_t byteRate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const std::string id(chunk, chunk + 4);
        const uint32_t size = Le32(chunk + 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            byteRate = Le32(fmt + 8);
            // Chunks are padded to an even size, so an 18-byte fmt chunk skips 2 more bytes and an
            // odd one skips its pad byte too.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // Size over bytes per second: 352800 bytes at 176400 gives 2 seconds. A data chunk
            // ahead of fmt gives 0.
            return byteRate > 0 ? static_cast<float>(size) / static_cast<float>(byteRate) : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    if (path.empty()) return nullptr;
    auto& cache = ClipCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    if (auto file = Resources::FilePath(path, {".wav", ".ogg", ".mp3"}); !file) {
        Log::Warning("Audio clip \"" + std::string(path) + "\": " + file.error());
    } else {
        auto made = std::make_shared<AudioClip>();
        made->path = std::string(path);
        made->file = *file;
        made->length = WavLength(*file);
        clip = std::move(made);
    }
    // Null is cached too, so a missing file is searched for and logged once until the cache is
    // cleared.
    cache.emplace(std::string(path), clip);
    return clip;
}

void AudioClip::ClearCache() { ClipCache().clear(); }
