/*
 * Runs the game with no window, ticking the loop at a constant step until it reports the end. The
 * constructor publishes the screen size, so it has to run before the game starts and lays itself
 * out. Script steps call back through the ScriptHost methods during a tick; the first screenshot
 * builds the off-screen renderer, and later ones reuse it.
 */
#include "headless/HeadlessFrontEnd.h"

#include <SDL.h>

#include "AppLoop.h"
#include "AppOptions.h"
#include "InterfaceLookup.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "render/FrameRenderer.h"

// Owns the drawing chain and takes it down in reverse order: the renderer draws into the pixels,
// so they are freed last.
struct HeadlessFrontEnd::Surface {
    SDL_Surface* pixels = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FrameRenderer> frame;

    ~Surface() {
        frame.reset();  // its textures belong to the renderer
        if (renderer) SDL_DestroyRenderer(renderer);
        if (pixels) SDL_FreeSurface(pixels);
    }
};

HeadlessFrontEnd::HeadlessFrontEnd(Engine& engine, AppLoop& loop, const AppOptions& options, Fonts& fonts)
    : engine_(engine), loop_(loop), options_(options), fonts_(fonts) {
    // Width and height fall back separately, so giving only one keeps the reference value for the
    // other.
    width_ = options.width > 0 ? options.width : Screen::kReferenceWidth;
    height_ = options.height > 0 ? options.height : Screen::kReferenceHeight;
    Screen::SetSize(width_, height_);
    ApplySafeInsets(options.safeInsets, width_, height_);
}

// Defined here because unique_ptr needs the complete Surface type to delete it.
HeadlessFrontEnd::~HeadlessFrontEnd() = default;

Vector2 HeadlessFrontEnd::ScreenSize() const {
    return {static_cast<float>(width_), static_cast<float>(height_)};
}

void HeadlessFrontEnd::SetPaused(bool paused) {
    loop_.SetPaused(paused);
}
void HeadlessFrontEnd::Quit() {
    loop_.RequestQuit();
}

bool HeadlessFrontEnd::InterfaceCentre(const std::string& path, Vector2& centre, std::string& error) {
    return FindInterfaceCentre(engine_.scene(), path, centre, error);
}

bool HeadlessFrontEnd::Screenshot(const std::string& file, std::string& error) {
    if (!surface_) {
        // Made on first use: a run without screenshots needs no renderer at all.
        surface_ = std::make_unique<Surface>();
        surface_->pixels = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface_->pixels) surface_->renderer = SDL_CreateSoftwareRenderer(surface_->pixels);
        // Catches both failures, since without a surface the renderer stays null.
        if (!surface_->renderer) {
            error = std::string("no off-screen renderer: ") + SDL_GetError();
            // Dropping the half-built surface lets the next screenshot try again.
            surface_.reset();
            return false;
        }
        surface_->frame = std::make_unique<FrameRenderer>(surface_->renderer, fonts_);
    }
    surface_->frame->Draw(engine_.scene(), width_, height_, {});
    ImageRGBA image;
    if (!surface_->frame->ReadPixels(image, error)) return false;
    return SavePng(file, image, error);
}

int HeadlessFrontEnd::Run() {
    const float step = 1.0f / 60.0f;
    // The body is empty because Tick does all the work of a frame.
    while (loop_.Tick(*this, step)) {
    }
    return loop_.Finish(*this);
}
