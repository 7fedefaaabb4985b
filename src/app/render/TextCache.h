#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "render/Fonts.h"

struct SDL_Renderer;
struct SDL_Texture;

// Texts drawn into white textures (the caller tints them), cached per text and look and dropped once a
// text has not been drawn for a while, so changing labels (timers, counters) do not pile up.
class TextCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    enum class Align { Left, Center, Right };

    TextCache(SDL_Renderer* renderer, Fonts& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // wrapWidth 0 keeps the text on the lines as written; align places each line in the widest one.
    const Texture& Get(const std::string& text, const Fonts::Style& style, int wrapWidth, float lineSpacing,
                       Align align);
    Fonts& fonts() { return fonts_; }
    // Called once per drawn frame: frees what was not used lately.
    void EndFrame();

private:
    Texture Render(const std::string& text, const Fonts::Style& style, int wrapWidth, float lineSpacing,
                   Align align);
    struct Entry {
        Texture tex;
        int64_t lastUsed = 0;
    };
    using Key = std::tuple<std::string, Fonts::Style, int, float, Align>;
    SDL_Renderer* renderer_;
    Fonts& fonts_;
    int64_t frame_ = 0;
    std::map<Key, Entry> entries_;
};
