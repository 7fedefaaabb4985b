#pragma once
#include <memory>
#include <string>

#include "render/ImageFile.h"

struct SDL_Renderer;
class Scene;
class TextureCache;
class TextCache;
class Fonts;

// Draws one frame of a scene: the world through the main camera, then every interface canvas, then the
// debug overlays. Both front ends use it: the desktop on its window, headless on an off-screen surface.
class FrameRenderer {
public:
    struct Options {
        bool physicsDebug = false;  // F1: collider outlines and contact points
        std::string overlayText;    // F2: frame time, drawn in the top-left corner
    };

    FrameRenderer(SDL_Renderer* renderer, Fonts& fonts);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Draws into the renderer's current target, which is width x height pixels.
    void Draw(Scene& scene, int width, int height, const Options& options);
    // What the last Draw left in the target.
    bool ReadPixels(ImageRGBA& image, std::string& error) const;

private:
    SDL_Renderer* renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    int width_ = 0, height_ = 0;
};
