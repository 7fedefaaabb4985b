/*
 * Runs one frame from clearing the target to the last overlay, and can read the result back. Each
 * Draw makes a new Painter on the shared renderer, while the texture and text caches live as long
 * as this object. The order of the passes is the stacking order: world, physics shapes, interface,
 * overlay text. Draw also records the size that ReadPixels later relies on.
 */
#include "render/FrameRenderer.h"

#include <SDL.h>

#include <cstring>

#include "platform/Camera.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "render/CanvasPass.h"
#include "render/DebugOverlay.h"
#include "render/Painter.h"
#include "render/TextCache.h"
#include "render/TextureCache.h"
#include "render/WorldPass.h"

namespace {
constexpr Color kNoCameraBackground{0.12f, 0.12f, 0.14f, 1};

// A path that resolves to no file becomes an empty string.
std::string SpriteFile(const std::string& resourcePath) {
    auto file = Resources::FilePath(resourcePath, {".png"});
    return file ? *file : std::string();
}
}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, Fonts& fonts)
    : renderer_(renderer),
      textures_(std::make_unique<TextureCache>(renderer, SpriteFile)),
      texts_(std::make_unique<TextCache>(renderer, fonts)) {}

// Defined here because the header only forward-declares the caches, and unique_ptr needs their
// full types to delete them.
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw(Scene& scene, int width, int height, const Options& options) {
    width_ = width;
    height_ = height;
    Painter painter(renderer_, width, height);
    // Must come before any drawing: lines, fills and bands pass a null texture, which the Painter
    // replaces with this one.
    painter.SetWhite(textures_->White());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    // The main camera, or any camera when none is tagged, so a preview of a bare template still shows.
    Camera* camera = Camera::main();
    if (!camera) {
        auto all = Camera::allCameras();
        if (!all.empty()) camera = all.front();
    }
    painter.Clear(camera ? camera->backgroundColor : kNoCameraBackground);
    // Without a camera the world and the physics shapes are skipped, but the interface is still
    // drawn over the fallback background.
    if (camera) DrawWorld(scene, *camera, painter, *textures_, *texts_);
    if (camera && options.physicsDebug) DrawPhysicsDebug(*camera, painter);
    DrawCanvases(painter, *textures_, *texts_);
    if (!options.overlayText.empty()) DrawOverlayText(options.overlayText, painter, *texts_);
    // Comes after the last pass that takes textures from the text cache.
    texts_->EndFrame();
}

bool FrameRenderer::ReadPixels(ImageRGBA& image, std::string& error) const {
    image.width = width_;
    image.height = height_;
    // Widening to size_t first keeps the product from overflowing int.
    image.pixels.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine; the rows are packed,
    // width * 4 bytes each.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width_ * 4) !=
        0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    // The frame is opaque; a target without alpha reads back as transparent otherwise.
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return true;
}
