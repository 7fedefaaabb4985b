/*
 * Turns resource paths into SDL textures, with a checker picture standing in when loading fails.
 * Get runs Load on the first request, which resolves the path and passes the decoded surface
 * through FromSurface; the result is stored, so failures are not retried. Failed entries are
 * copies of placeholder_ that share its texture and pixels, and the missing flag marks them as
 * non-owners. Grey and White build their textures on demand, and the destructor must run before
 * the renderer is destroyed.
 */
#include "render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Log.h"
#include "platform/SpriteAsset.h"

namespace {

SDL_Surface* MakeChecker() {
    const int size = 64, cell = 16;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < size; ++y) {
        // pitch is in bytes and may include padding, so rows are stepped in bytes before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < size; ++x) {
            // Cells whose column and row add up to an even number are bright: pixel (20, 5) is in
            // column 1, row 0, so dark.
            bool on = ((x / cell) + (y / cell)) % 2 == 0;
            row[x] = on ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 40, 0, 40, 255);
        }
    }
    return s;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Resolver resolver)
    : renderer_(renderer), resolver_(std::move(resolver)) {
    placeholder_ = FromSurface(MakeChecker());
    placeholder_.missing = true;
}

TextureCache::~TextureCache() {
    auto release = [](Entry& e) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        if (e.grey) SDL_DestroyTexture(e.grey);
        if (e.pixels) SDL_FreeSurface(e.pixels);
    };
    // Missing entries alias the placeholder, which is released once below; releasing them here
    // would free it twice.
    for (auto& [path, e] : entries_)
        if (!e.missing) release(e);
    release(placeholder_);
    if (white_) SDL_DestroyTexture(white_);
}

// Takes ownership of the surface and frees it whether or not the conversion works; null gives an
// empty entry.
TextureCache::Entry TextureCache::FromSurface(SDL_Surface* surface) {
    Entry e;
    if (!surface) return e;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return e;
    e.pixels = rgba;
    e.width = rgba->w;
    e.height = rgba->h;
    e.texture = SDL_CreateTextureFromSurface(renderer_, rgba);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    return e;
}

TextureCache::Entry TextureCache::Load(const std::string& resourcePath) {
    std::string file = resolver_ ? resolver_(resourcePath) : std::string();
    if (!file.empty()) {
        Entry e = FromSurface(IMG_Load(file.c_str()));
        if (e.texture) return e;
        Log::Warning("sprite '" + resourcePath + "': cannot read " + file + ": " + IMG_GetError());
    } else {
        SpriteAsset::Find(resourcePath);  // says, once, why there is no picture
    }
    return placeholder_;
}

const TextureCache::Entry& TextureCache::Get(const std::string& resourcePath) {
    auto it = entries_.find(resourcePath);
    if (it == entries_.end()) it = entries_.emplace(resourcePath, Load(resourcePath)).first;
    return it->second;
}

SDL_Texture* TextureCache::Grey(const std::string& resourcePath) {
    // Ensures the entry exists, so the lookup below cannot insert an empty one.
    Get(resourcePath);
    Entry& e = entries_[resourcePath];
    if (e.missing || e.grey || !e.pixels) return e.missing ? placeholder_.texture : e.grey;
    SDL_Surface* grey = SDL_DuplicateSurface(e.pixels);
    if (!grey) return nullptr;
    SDL_LockSurface(grey);
    for (int y = 0; y < grey->h; ++y) {
        auto* row = reinterpret_cast<Uint8*>(grey->pixels) + y * grey->pitch;
        for (int x = 0; x < grey->w; ++x) {
            Uint8* p = row + x * 4;  // RGBA32 is byte order R, G, B, A on every platform
            // The weights add up to 256, so white stays 255 after the shift and pure red becomes
            // 76. Alpha is left alone.
            auto l = static_cast<Uint8>((p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8);
            p[0] = p[1] = p[2] = l;
        }
    }
    SDL_UnlockSurface(grey);
    e.grey = SDL_CreateTextureFromSurface(renderer_, grey);
    SDL_FreeSurface(grey);
    if (e.grey) SDL_SetTextureBlendMode(e.grey, SDL_BLENDMODE_BLEND);
    return e.grey;
}

SDL_Texture* TextureCache::White() {
    if (white_) return white_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    *static_cast<Uint32*>(s->pixels) = SDL_MapRGBA(s->format, 255, 255, 255, 255);
    white_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (white_) SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    return white_;
}
