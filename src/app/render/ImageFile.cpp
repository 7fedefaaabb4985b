/*
 * Moves images between PNG files and tightly packed RGBA memory through SDL surfaces. Both
 * functions return false with a message in error on failure, and free the surfaces they made on
 * each path.
 */
#include "render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

bool LoadPng(const std::string& file, ImageRGBA& image, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = "cannot read " + file + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made its own surface, so the loaded one is released before the result is
    // checked.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = std::string("cannot convert ") + file + ": " + SDL_GetError();
        return false;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row because a surface's pitch may be larger than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

bool SavePng(const std::string& file, const ImageRGBA& image, std::string& error) {
    // The surface borrows the pixels without copying, so they must hold width * height * 4 bytes
    // and outlive it. The const_cast is needed only for SDL's signature; saving just reads them.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        error = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}
