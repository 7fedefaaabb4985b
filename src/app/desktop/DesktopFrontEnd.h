#pragma once
#include <deque>
#include <memory>
#include <string>

#include "Script.h"
#include "ScriptPlayer.h"

class Engine;
class AppLoop;
class FrameRenderer;
class Fonts;
struct AppOptions;
struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

// The game in an SDL2 window: the mouse is the finger, focus and minimising are the application's focus
// and pause, closing the window quits. Frames are paced to the target frame rate (vsync where the
// driver has it). A recorded or scripted session runs at the fixed step of 1/60 s, as headless does, so a
// recording replays to the same result.
class DesktopFrontEnd final : public ScriptHost {
public:
    DesktopFrontEnd(Engine& engine, AppLoop& loop, const AppOptions& options, Fonts& fonts);
    ~DesktopFrontEnd() override;

    // Opens the window; false (with error) when there is no display.
    bool Open(std::string& error);
    // Runs to the end; returns the process exit status.
    int Run();

    Vector2 ScreenSize() const override;
    bool Screenshot(const std::string& file, std::string& error) override;
    void SetPaused(bool paused) override;
    void Quit() override;
    bool InterfaceCentre(const std::string& path, Vector2& centre, std::string& error) override;

    // Frames, frame rate, drawing time and late frames of the whole run (for checking the frame rate).
    std::string RunSummary() const;

private:
    void HandleEvent(const SDL_Event& event);
    void Pointer(int kind, int windowX, int windowY);
    void UpdateScreenSize();
    std::string FrameTimeText() const;

    Engine& engine_;
    AppLoop& loop_;
    const AppOptions& options_;
    Fonts& fonts_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
    ScriptRecorder recorder_;
    int width_ = 0, height_ = 0;
    bool mouseHeld_ = false;
    bool minimised_ = false;
    bool physicsDebug_ = false;
    bool showFrameTime_ = false;
    bool fixedStep_ = false;
    bool vsync_ = false;
    struct FrameSample {
        double frame = 0, game = 0, draw = 0, present = 0;  // seconds
    };
    std::deque<FrameSample> recent_;  // the last second or so, for the F2 overlay
    double runSeconds_ = 0, drawSeconds_ = 0, presentSeconds_ = 0;
    long framesDrawn_ = 0, lateFrames_ = 0;
};
