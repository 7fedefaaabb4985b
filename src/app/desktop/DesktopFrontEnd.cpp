/*
 * Drives the game from an SDL window. Open sets up the display, renderer, sound, clipboard and
 * optional recording, and must succeed before Run, which loops: drain the events, tick the game,
 * draw and present, then wait out the rest of the frame. Mouse events become engine pointer input
 * and, at the same time, recorder steps stamped with the loop's frame number. Drawing, pointer
 * conversion and screenshots share the pixel size in width_ and height_, so a change of window
 * size has to go through UpdateScreenSize.
 */
#include "desktop/DesktopFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "AppLoop.h"
#include "InterfaceLookup.h"
#include "audio/MixerAudioBackend.h"
#include "platform/Audio.h"
#include "platform/Clipboard.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "render/FrameRenderer.h"

namespace {
constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;
// Number of samples the overlay averages over: one second at 60 frames a second.
constexpr size_t kFrameTimeWindow = 60;

// The rate the game asks for at start-up; it moves to the platform's device settings once they carry one.
constexpr int kTargetFrameRate = 60;

// Seconds on SDL's high-resolution counter. Its zero point is arbitrary, so only differences
// between two calls mean anything.
double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

DesktopFrontEnd::DesktopFrontEnd(Engine& engine, AppLoop& loop, const AppOptions& options, Fonts& fonts)
    : engine_(engine), loop_(loop), options_(options), fonts_(fonts) {
    // Measured frame times differ from run to run, so a script or a recording needs the constant
    // step to replay alike.
    fixedStep_ = loop.scripted() || !options.recordFile.empty();
}

DesktopFrontEnd::~DesktopFrontEnd() {
    recorder_.Close();
    Clipboard::SetHooks({}, {});
    Audio::SetBackend(nullptr);  // back to the silent recorder before the device closes
    // The frame renderer goes before the SDL renderer it draws with, and that one before its
    // window. The null checks cover an Open that failed half way.
    frame_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopFrontEnd::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    int w = options_.width > 0 ? options_.width : kDefaultWidth;
    int h = options_.height > 0 ? options_.height : kDefaultHeight;
    // Fit the default window on smaller screens, keeping the landscape shape.
    SDL_Rect usable;
    // Applies only when no width was given. The smaller of the two ratios scales both sides: a
    // usable area of 1280x680 gives ratios 0.9 and 0.85, so the window becomes about 1088x612. The
    // cap of 1 keeps large screens from enlarging it.
    if (options_.width == 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        float fit = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(w),
                              0.9f * static_cast<float>(usable.h) / static_cast<float>(h)});
        w = static_cast<int>(static_cast<float>(w) * fit);
        h = static_cast<int>(static_cast<float>(h) * fit);
    }
    window_ = SDL_CreateWindow("Zorbel Hop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 160, 160);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software drawing without vsync; the pacing in Run then does all the waiting.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    // Asks what the renderer really got, since the vsync flag above is only a request.
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        Log::Info(std::string("window: ") + info.name + " renderer" + (vsync_ ? ", vsync" : ", no vsync"));
    }
    frame_ = std::make_unique<FrameRenderer>(renderer_, fonts_);
    if (auto sound = MixerAudioBackend::Open()) Audio::SetBackend(std::move(sound));
    // Has to follow the creation of the renderer, whose output it measures, and precede the
    // recorder's header comment, which writes the size down.
    UpdateScreenSize();
    SDL_StartTextInput();
    Clipboard::SetHooks(
        [] {
            char* text = SDL_GetClipboardText();
            // Copied into a string first, because SDL's buffer has to be released with SDL_free.
            std::string out = text ? text : "";
            SDL_free(text);
            return out;
        },
        [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    if (!options_.recordFile.empty()) {
        if (!recorder_.Open(options_.recordFile, error)) return false;
        recorder_.Comment("recorded at " + std::to_string(width_) + "x" + std::to_string(height_) +
                          "; replay: zorbel --headless --size " + std::to_string(width_) + "x" +
                          std::to_string(height_) + " --script FILE (same other options, fresh --data-dir)");
    }
    return true;
}

// Measures renderer pixels rather than window points and passes them on to Screen and the insets.
// The minimum of 1 keeps a collapsed window from giving a zero size.
void DesktopFrontEnd::UpdateScreenSize() {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    width_ = std::max(1, width_);
    height_ = std::max(1, height_);
    Screen::SetSize(width_, height_);
    ApplySafeInsets(options_.safeInsets, width_, height_);
}

Vector2 DesktopFrontEnd::ScreenSize() const {
    return {static_cast<float>(width_), static_cast<float>(height_)};
}

void DesktopFrontEnd::SetPaused(bool paused) {
    // Drops repeats, so the recording holds only real changes of state, whether they come from a
    // window event or a script step.
    if (paused == loop_.paused()) return;
    loop_.SetPaused(paused);
    recorder_.SetFrame(loop_.frame());
    recorder_.Simple(paused ? ScriptStep::Kind::Pause : ScriptStep::Kind::Resume);
}

void DesktopFrontEnd::Quit() {
    loop_.RequestQuit();
}

bool DesktopFrontEnd::InterfaceCentre(const std::string& path, Vector2& centre, std::string& error) {
    return FindInterfaceCentre(engine_.scene(), path, centre, error);
}

bool DesktopFrontEnd::Screenshot(const std::string& file, std::string& error) {
    // Draws the scene again instead of reading back the last frame, as SDL does not promise that
    // the back buffer survives SDL_RenderPresent. The overlays appear in the picture if they are
    // switched on.
    frame_->Draw(engine_.scene(), width_, height_, {physicsDebug_, showFrameTime_ ? FrameTimeText() : ""});
    ImageRGBA image;
    return frame_->ReadPixels(image, error) && SavePng(file, image, error);
}

// Converts one mouse position, queues it for the engine and records it; kind is an
// Input::EventKind passed as an int. With a window of 1280x720 points and an output of 2560x1440
// pixels, the point (100, 50) becomes x = 200 and y = 1440 - 100 = 1340.
void DesktopFrontEnd::Pointer(int kind, int windowX, int windowY) {
    // Window points to renderer pixels (they differ on high-density screens), then flip y: the engine's
    // screen has its origin at the bottom left.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vector2 p{static_cast<float>(windowX) * static_cast<float>(width_) / static_cast<float>(std::max(1, ww)),
              static_cast<float>(height_) - static_cast<float>(windowY) * static_cast<float>(height_) /
                                                static_cast<float>(std::max(1, wh))};
    auto k = static_cast<Input::EventKind>(kind);
    engine_.input().QueuePointer(k, p);
    // The engine gets screen pixels, but the recorder gets reference pixels, the coordinates
    // ScriptPlayer::ToScreen turns back.
    Vector2 ref = ScriptPlayer::ToReference(p, ScreenSize());
    recorder_.SetFrame(loop_.frame());
    recorder_.Pointer(k == Input::EventKind::Down ? ScriptStep::Kind::Down
                      : k == Input::EventKind::Up ? ScriptStep::Kind::Up
                                                  : ScriptStep::Kind::Move,
                      ref.x, ref.y);
}

void DesktopFrontEnd::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            // Recorded before the loop is told, so that a replay quits at the same frame.
            recorder_.SetFrame(loop_.frame());
            recorder_.Simple(ScriptStep::Kind::Quit);
            loop_.RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateScreenSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine_.ApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    engine_.ApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    // These events also arrive when the window was not minimised, for example when
                    // it is first shown. The flag lets only a return from minimising lift the
                    // pause, and only once.
                    if (minimised_) {
                        minimised_ = false;
                        SetPaused(false);
                    }
                    break;
                default:
                    break;
            }
            break;
        // The mouse is the finger: only the left button presses, and it moves the pointer only while held.
        case SDL_MOUSEBUTTONDOWN:
            // mouseHeld_ pairs each press with one release: a second press while held, or a
            // release without a press, is ignored.
            if (e.button.button == SDL_BUTTON_LEFT && !mouseHeld_) {
                mouseHeld_ = true;
                Pointer(static_cast<int>(Input::EventKind::Down), e.button.x, e.button.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseHeld_) {
                mouseHeld_ = false;
                Pointer(static_cast<int>(Input::EventKind::Up), e.button.x, e.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseHeld_) Pointer(static_cast<int>(Input::EventKind::Move), e.motion.x, e.motion.y);
            break;
        case SDL_TEXTINPUT:
            engine_.input().QueueText(e.text.text);
            break;
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_F1:
                    physicsDebug_ = !physicsDebug_;
                    break;
                case SDLK_F2:
                    showFrameTime_ = !showFrameTime_;
                    break;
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
                case SDLK_v:
                    // Pasted text enters the same queue as typed text.
                    if (e.key.keysym.mod & KMOD_CTRL) engine_.input().QueueText(Clipboard::Get());
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

// Averages the samples in recent_. Two frames of 10 and 30 ms give 20.0 ms, 50 fps (2 / 0.04 s)
// and a worst of 30.0 ms.
std::string DesktopFrontEnd::FrameTimeText() const {
    if (recent_.empty()) return "frame --";
    double frame = 0, game = 0, draw = 0, present = 0, worst = 0;
    for (const FrameSample& s : recent_) {
        frame += s.frame, game += s.game, draw += s.draw, present += s.present;
        worst = std::max(worst, s.frame);
    }
    double n = static_cast<double>(recent_.size());
    char buf[160];
    std::snprintf(buf, sizeof buf,
                  "frame %.1f ms (%.0f fps)  game %.1f  draw %.1f  present %.1f  worst %.1f ms",
                  frame / n * 1000, frame > 0 ? n / frame : 0.0, game / n * 1000, draw / n * 1000,
                  present / n * 1000, worst * 1000);
    return buf;
}

// Meant for after Run, which sets runSeconds_ as it ends. That time includes any spent minimised,
// when no frames are drawn, so minimising lowers the average rate. The floor of 1 on n avoids
// dividing by zero when nothing was drawn.
std::string DesktopFrontEnd::RunSummary() const {
    char buf[200];
    double n = std::max(1.0, static_cast<double>(framesDrawn_));
    std::snprintf(
        buf, sizeof buf,
        "window: %ld frames in %.1f s, %.1f fps on average (%.1f ms drawing, %.1f ms presenting a frame), "
        "%ld late",
        framesDrawn_, runSeconds_, runSeconds_ > 0 ? static_cast<double>(framesDrawn_) / runSeconds_ : 0.0,
        drawSeconds_ / n * 1000, presentSeconds_ / n * 1000, lateFrames_);
    return buf;
}

int DesktopFrontEnd::Run() {
    const double start = Now();
    double last = start;
    // The first tick has no previous frame to measure, so it assumes a normal one.
    float realDelta = 1.0f / 60.0f;
    while (true) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e);
        FrameSample sample;
        double t0 = Now();
        const long before = loop_.frame();
        const bool more = loop_.Tick(*this, fixedStep_ ? 1.0f / 60.0f : realDelta);
        double t1 = Now();
        sample.game = t1 - t0;
        // An unchanged frame number means the tick ran no frame, so there is nothing new to draw
        // or time.
        if (loop_.frame() == before) break;  // ended before its frame (quit)
        if (minimised_) {
            // With a null event SDL leaves what arrived in the queue, for the poll at the top of
            // the loop. The game still ticks, at least about every 100 ms.
            SDL_WaitEventTimeout(nullptr, 100);  // nothing to draw: sleep until the window comes back
        } else {
            frame_->Draw(engine_.scene(), width_, height_,
                         {physicsDebug_, showFrameTime_ ? FrameTimeText() : ""});
            sample.draw = Now() - t1;
            double t2 = Now();
            SDL_RenderPresent(renderer_);
            sample.present = Now() - t2;
            ++framesDrawn_;
            drawSeconds_ += sample.draw;
            presentSeconds_ += sample.present;
        }
        // Pace to the target frame rate; vsync may already have waited for most of it.
        const double target = 1.0 / kTargetFrameRate;
        double now = Now();
        if (now - last < target) {
            double rest = target - (now - last);
            // Sleeps to about 1 ms before the deadline and spins for the rest. If 10 ms are used,
            // 6.67 remain: the delay is cut to 5 whole ms and the loop below covers about 1.67.
            // Above the 2 ms limit the delay is at least 1 ms.
            if (rest > 0.002) SDL_Delay(static_cast<Uint32>((rest - 0.001) * 1000.0));
            while ((now = Now()) - last < target) {
            }  // the last millisecond, which SDL_Delay cannot hit
        }
        sample.frame = now - last;
        // Late means over 25 ms, one and a half times the target of 16.67.
        if (sample.frame > target * 1.5) ++lateFrames_;
        // The whole frame, waiting included, is the game's next time step unless the step is
        // fixed.
        realDelta = static_cast<float>(sample.frame);
        recent_.push_back(sample);
        if (recent_.size() > kFrameTimeWindow) recent_.pop_front();
        last = now;
        // Tested only here, so the last frame is still drawn and counted.
        if (!more) break;
    }
    runSeconds_ = Now() - start;
    // The recorder gets the final frame number before it closes.
    recorder_.SetFrame(loop_.frame());
    recorder_.Close();
    return loop_.Finish(*this);
}
