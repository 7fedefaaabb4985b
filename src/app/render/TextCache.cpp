/*
 * Lays out a string, draws it line by line into one surface and turns that into a texture held in
 * a map keyed by what shapes the picture. Get finds or renders an entry and stamps it with the
 * frame counter; EndFrame advances that counter and destroys entries whose stamp has grown old.
 * The returned reference points into the map, so use it before an EndFrame that may erase its
 * entry.
 */
#include "render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace {
constexpr int64_t kKeepFrames = 120;
// Larger texts are drawn scaled up rather than as huge textures.
constexpr int kMaxTextureSide = 4096;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}

// Must run while the renderer still exists, since SDL destroys a renderer's textures along with
// it.
TextCache::~TextCache() {
    for (auto& [key, e] : entries_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
}

TextCache::Texture TextCache::Render(const std::string& text, const Fonts::Style& style, int wrapWidth,
                                     float lineSpacing, Align align) {
    Texture out;
    Fonts::Layout layout = fonts_.Lay(text, style, wrapWidth, lineSpacing);
    TTF_Font* font = fonts_.Get(style);
    if (!font || layout.width <= 0 || layout.height <= 0) return out;
    int w = std::min(layout.width, kMaxTextureSide), h = std::min(layout.height, kMaxTextureSide);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) return out;
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // A blank line has nothing to draw but keeps its height, as y comes from the line index.
        if (layout.lines[i].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), white);
        if (!line) continue;
        int x = align == Align::Left     ? 0
                : align == Align::Center ? (layout.width - layout.widths[i]) / 2
                                         : layout.width - layout.widths[i];
        SDL_Rect dst{x, static_cast<int>(i) * layout.lineHeight, line->w, line->h};
        // Copy the glyph coverage as is: blending onto a transparent surface would darken the edges.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(line, nullptr, target, &dst);
        SDL_FreeSurface(line);
    }
    out.texture = SDL_CreateTextureFromSurface(renderer_, target);
    out.width = w;
    out.height = h;
    SDL_FreeSurface(target);
    if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    return out;
}

const TextCache::Texture& TextCache::Get(const std::string& text, const Fonts::Style& style, int wrapWidth,
                                         float lineSpacing, Align align) {
    Key key{text, style, std::max(0, wrapWidth), lineSpacing, align};
    auto it = entries_.find(key);
    // A failed render is stored too, with a null texture, so it is not retried until the entry
    // expires.
    if (it == entries_.end())
        it = entries_.emplace(key, Entry{Render(text, style, wrapWidth, lineSpacing, align), 0}).first;
    it->second.lastUsed = frame_;
    return it->second.tex;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used at frame 10 survives at 130 and goes at 131.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}
