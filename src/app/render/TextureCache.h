#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

// One texture per sprite resource path, loaded on first use and kept for the run. A sprite that cannot
// be loaded draws as a magenta checker so a missing file is visible on screen, and is logged once.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        SDL_Texture* grey = nullptr;    // made the first time a grey-scale draw asks for it
        SDL_Surface* pixels = nullptr;  // kept to build the grey copy and to read alpha for tests
        int width = 0, height = 0;
        bool missing = false;
    };
    // Maps a resource path ("Sprites/Wood/Block") to a file, or "" when it names none.
    using Resolver = std::function<std::string(const std::string& resourcePath)>;

    TextureCache(SDL_Renderer* renderer, Resolver resolver);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const Entry& Get(const std::string& resourcePath);
    SDL_Texture* Grey(const std::string& resourcePath);
    // A 1x1 white texture, for flat colour fills that share the textured path.
    SDL_Texture* White();

private:
    Entry Load(const std::string& resourcePath);
    Entry FromSurface(SDL_Surface* surface);
    SDL_Renderer* renderer_;
    Resolver resolver_;
    std::unordered_map<std::string, Entry> entries_;
    Entry placeholder_;
    SDL_Texture* white_ = nullptr;
};
