/*
 * Runs the game inside a browser canvas: Open() makes the window, renderer and frame drawer, then
 * Run() repeats a cycle of SDL events, game steps, one draw and a wait for the browser until the
 * loop ends. Open() must succeed first, because Run() and Screenshot() use the objects it creates.
 * Touch and mouse both end in Pointer(), which queues a single press at a time on the engine's
 * input. width_ and height_ hold the renderer's size in pixels and are shared by drawing, pointer
 * conversion and the engine's Screen. Timings gathered along the way become the closing summary.
 */
#include "web/WebFrontEnd.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>

#include "AppLoop.h"
#include "InterfaceLookup.h"
#include "audio/MixerAudioBackend.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "render/FrameRenderer.h"

namespace {
// A fast run steps for at most this long before it gives the browser its frame back.
constexpr double kFastBudgetSeconds = 0.012;

// The browser's clock gives milliseconds; the timings here are kept in seconds.
double Now() { return emscripten_get_now() / 1000.0; }

// Hands the thread back to the browser until its next animation frame: the page stays responsive and
// the game's loop keeps its shape.
EM_ASYNC_JS(void, WaitForBrowserFrame, (), { await new Promise(resolve => requestAnimationFrame(resolve)); });
}  // namespace

WebFrontEnd::WebFrontEnd(Engine& engine, AppLoop& loop, const AppOptions& options, Fonts& fonts)
    : engine_(engine), loop_(loop), options_(options), fonts_(fonts) {
    fixedStep_ = loop.scripted();
    // Read once, so the page has to set the flag on Module before this object is made.
    fast_ = EM_ASM_INT({ return Module.zorbelFast ? 1 : 0; }) != 0;
}

// Teardown runs against the order of creation: frame_ was built on renderer_, and renderer_ on
// window_. The null checks cover an Open() that failed halfway.
WebFrontEnd::~WebFrontEnd() {
    Audio::SetBackend(nullptr);
    frame_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On failure error carries SDL's reason, and whatever was already created stays for the destructor
// to release.
bool WebFrontEnd::Open(std::string& error) {
    // The loop yields to the browser itself, once a frame; SDL must not yield on its own inside a
    // present or a delay, where the game's stack cannot be put aside.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no canvas: ") + SDL_GetError();
        return false;
    }
    // The page's style sizes the canvas; the window takes that size and keeps following it.
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    window_ = SDL_CreateWindow("Zorbel Hop", 0, 0, std::max(1, static_cast<int>(cssWidth)),
                               std::max(1, static_cast<int>(cssHeight)),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot use the canvas: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to software drawing when the browser offers no accelerated renderer.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("cannot draw on the canvas: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::Info(std::string("page: ") + info.name + " renderer");
    frame_ = std::make_unique<FrameRenderer>(renderer_, fonts_);
    // Needs renderer_, and gives the engine a valid Screen size before the first step.
    UpdateScreenSize();
    SDL_StartTextInput();
    return true;
}

// Measures the renderer's output, not the window: on a high-density display a window 400 wide can
// have 800 pixels. The floor of 1 keeps a collapsed canvas from giving a zero size.
void WebFrontEnd::UpdateScreenSize() {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    width_ = std::max(1, width_);
    height_ = std::max(1, height_);
    Screen::SetSize(width_, height_);
}

Vector2 WebFrontEnd::ScreenSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

void WebFrontEnd::SetPaused(bool paused) { loop_.SetPaused(paused); }

void WebFrontEnd::Quit() { loop_.RequestQuit(); }

bool WebFrontEnd::InterfaceCentre(const std::string& path, Vector2& centre, std::string& error) {
    return FindInterfaceCentre(engine_.scene(), path, centre, error);
}

bool WebFrontEnd::Screenshot(const std::string& file, std::string& error) {
    // Draws the scene again and reads it before any present, since SDL does not keep the back
    // buffer's content after one.
    frame_->Draw(engine_.scene(), width_, height_, {});
    ImageRGBA image;
    return frame_->ReadPixels(image, error) && SavePng(file, image, error);
}

void WebFrontEnd::StartSound() {
    // Browsers let a page play sound only after the person touched it; the device opens then.
    if (soundStarted_) return;
    // Set before the attempt, so a device that fails to open is not tried again on each later
    // touch.
    soundStarted_ = true;
    if (auto sound = MixerAudioBackend::Open()) Audio::SetBackend(std::move(sound));
}

// Turns y over: with height_ 600, a press at y 0 (top) is queued as 600 and one at y 590 as 10.
void WebFrontEnd::Pointer(int kind, float x, float y) {
    // The engine's screen has its origin at the bottom left.
    engine_.input().QueuePointer(static_cast<Input::EventKind>(kind), {x, static_cast<float>(height_) - y});
}

void WebFrontEnd::HandleEvent(const SDL_Event& e) {
    // Mouse events come in window units, while the engine works in renderer pixels. With a window
    // 400 wide and an output 800 wide, x 100 becomes 200.
    const auto windowToPixels = [this](int x, int y, float& px, float& py) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        px = static_cast<float>(x) * static_cast<float>(width_) / static_cast<float>(std::max(1, ww));
        py = static_cast<float>(y) * static_cast<float>(height_) / static_cast<float>(std::max(1, wh));
    };
    float x = 0, y = 0;
    switch (e.type) {
        case SDL_QUIT:
            loop_.RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateScreenSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine_.ApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    engine_.ApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_HIDDEN:  // the page went to the background
                    // Run() also skips drawing while this is set.
                    hidden_ = true;
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    // Resumes only after a hide seen here, so a show event without one cannot lift
                    // a pause set elsewhere.
                    if (hidden_) {
                        hidden_ = false;
                        SetPaused(false);
                    }
                    break;
                default:
                    break;
            }
            break;
        // The first finger down is the finger until it lifts; fingers are in 0..1 of the canvas.
        case SDL_FINGERDOWN:
            StartSound();
            // Finger and mouse exclude each other, so the engine gets no second Down before the
            // first press has its Up.
            if (finger_ < 0 && !mouseHeld_) {
                finger_ = static_cast<long long>(e.tfinger.fingerId);
                Pointer(static_cast<int>(Input::EventKind::Down), e.tfinger.x * width_, e.tfinger.y * height_);
            }
            break;
        case SDL_FINGERMOTION:
            if (static_cast<long long>(e.tfinger.fingerId) == finger_)
                Pointer(static_cast<int>(Input::EventKind::Move), e.tfinger.x * width_, e.tfinger.y * height_);
            break;
        case SDL_FINGERUP:
            if (static_cast<long long>(e.tfinger.fingerId) == finger_) {
                // Frees the slot for the next finger that goes down; one already resting on the
                // canvas does not take over.
                finger_ = -1;
                Pointer(static_cast<int>(Input::EventKind::Up), e.tfinger.x * width_, e.tfinger.y * height_);
            }
            break;
        // The mouse is the finger as on the desktop; SDL's mouse copies of touches are dropped.
        case SDL_MOUSEBUTTONDOWN:
            StartSound();
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !mouseHeld_ &&
                finger_ < 0) {
                mouseHeld_ = true;
                windowToPixels(e.button.x, e.button.y, x, y);
                Pointer(static_cast<int>(Input::EventKind::Down), x, y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseHeld_) {
                mouseHeld_ = false;
                windowToPixels(e.button.x, e.button.y, x, y);
                Pointer(static_cast<int>(Input::EventKind::Up), x, y);
            }
            break;
        case SDL_MOUSEMOTION:
            // Movement with no button held is dropped: a finger has no hover.
            if (e.motion.which != SDL_TOUCH_MOUSEID && mouseHeld_) {
                windowToPixels(e.motion.x, e.motion.y, x, y);
                Pointer(static_cast<int>(Input::EventKind::Move), x, y);
            }
            break;
        case SDL_TEXTINPUT:
            engine_.input().QueueText(e.text.text);
            break;
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    engine_.input().QueueKey(Input::kKeyBackspace);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    engine_.input().QueueKey(Input::kKeyReturn);
                    break;
                case SDLK_ESCAPE:
                    engine_.input().QueueKey(Input::kKeyEscape);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void WebFrontEnd::Draw() {
    const double t0 = Now();
    frame_->Draw(engine_.scene(), width_, height_, {});
    SDL_RenderPresent(renderer_);
    drawSeconds_ += Now() - t0;
    // Tells the page once, after the first present, that a picture is on the canvas, if it has set
    // a callback.
    if (++framesDrawn_ == 1) EM_ASM({ if (Module.zorbelFirstFrame) Module.zorbelFirstFrame(); });
}

// One pass of the outer loop is one browser frame. Ends when Tick() returns false or a script is
// done; the exit status comes from Finish().
int WebFrontEnd::Run() {
    double last = Now();
    bool more = true;
    while (more) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e);
        // Taken after the events, so handling them is left out of the frame's measured work.
        const double frameStart = Now();
        const long before = loop_.frame();
        // A fast run plays steps back to back within the budget; any other run one step a browser frame.
        do {
            const double t0 = Now();
            // Scripted steps are a fixed 1/60 s, so results do not depend on the browser's frame
            // rate. Otherwise the real time since the last frame is used, capped at 0.1 s: after a
            // 5 s stall the game advances 0.1 s instead of jumping.
            more = loop_.Tick(*this, fixedStep_ ? 1.0f / 60.0f : static_cast<float>(std::min(0.1, frameStart - last)));
            // As headless, a scripted run in the page ends with its script (or at its --frames).
            if (loop_.scriptFinished() && !options_.frames) more = false;
            const double took = Now() - t0;
            gameSeconds_ += took;
            worstFrame_ = std::max(worstFrame_, took);
        } while (more && fast_ && Now() - frameStart < kFastBudgetSeconds);
        // The start, not the end, of this frame is kept, so the next step's time includes this
        // frame's work and the wait.
        last = frameStart;
        if (loop_.frame() == before) break;  // ended before its frame (quit)
        if (!hidden_) Draw();
        frameMs_.push_back(static_cast<float>((Now() - frameStart) * 1000));
        if (more) WaitForBrowserFrame();
    }
    const std::string summary = RunSummary();
    Log::Info(summary);
    // UTF8ToString copies the text into a JavaScript string, so the page can keep it after summary
    // is gone.
    EM_ASM({ Module.zorbelSummary = UTF8ToString($0); }, summary.c_str());
    return loop_.Finish(*this);
}

std::string WebFrontEnd::RunSummary() const {
    // Sorts a copy, leaving frameMs_ in the order the frames ran.
    std::vector<float> sorted = frameMs_;
    std::sort(sorted.begin(), sorted.end());
    // Picks the value at fraction q of the sorted times, rounding the index down: with 5 frames,
    // at(0.95) takes index 3 (0.95 * 4 = 3.8), the second slowest. No frames gives 0.
    const auto at = [&sorted](double q) {
        return sorted.empty() ? 0.0 : static_cast<double>(sorted[static_cast<size_t>(q * (sorted.size() - 1))]);
    };
    char buf[320];
    // At least 1, so a run that ended before its first frame does not divide by zero.
    const double frames = std::max(1.0, static_cast<double>(loop_.frame()));
    const double drawn = std::max(1.0, static_cast<double>(framesDrawn_));
    std::snprintf(buf, sizeof buf,
                  "page: %ld frames, game %.2f ms a frame (worst %.2f ms), %ld drawn at %.2f ms each; "
                  "a browser frame's work: median %.2f ms, 95%% %.2f ms, 99%% %.2f ms, worst %.2f ms",
                  loop_.frame(), gameSeconds_ / frames * 1000, worstFrame_ * 1000, framesDrawn_,
                  drawSeconds_ / drawn * 1000, at(0.5), at(0.95), at(0.99), at(1.0));
    return buf;
}
