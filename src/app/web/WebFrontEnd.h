#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ScriptPlayer.h"

class Engine;
class AppLoop;
class FrameRenderer;
class Fonts;
struct AppOptions;
struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

// The game in a web page's canvas (the browser build). The first finger is the finger (other fingers are
// ignored until it lifts), the mouse works as on the desktop; the canvas fills the page and follows its
// size and rotation; a hidden page is the application's pause. Sound starts with the first touch, as
// browsers allow. Each frame waits for the browser's next animation frame, so the page never blocks;
// a scripted run steps at 1/60 s, and with fast set plays as many steps as fit in a frame's time,
// drawing once per browser frame.
class WebFrontEnd final : public ScriptHost {
public:
    WebFrontEnd(Engine& engine, AppLoop& loop, const AppOptions& options, Fonts& fonts);
    ~WebFrontEnd() override;

    bool Open(std::string& error);
    // Runs to the end; returns the process exit status.
    int Run();

    Vector2 ScreenSize() const override;
    bool Screenshot(const std::string& file, std::string& error) override;
    void SetPaused(bool paused) override;
    void Quit() override;
    bool InterfaceCentre(const std::string& path, Vector2& centre, std::string& error) override;

    // Frames and the time they took, for the page's benchmark.
    std::string RunSummary() const;

private:
    void HandleEvent(const SDL_Event& event);
    void Pointer(int kind, float x, float y);  // renderer pixels, top left
    void StartSound();
    void UpdateScreenSize();
    void Draw();

    Engine& engine_;
    AppLoop& loop_;
    const AppOptions& options_;
    Fonts& fonts_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
    int width_ = 0, height_ = 0;
    bool fast_ = false;
    bool fixedStep_ = false;
    bool mouseHeld_ = false;
    bool hidden_ = false;
    bool soundStarted_ = false;
    long long finger_ = -1;  // the finger that presses, or -1
    long framesDrawn_ = 0;
    double gameSeconds_ = 0, drawSeconds_ = 0, worstFrame_ = 0;
    std::vector<float> frameMs_;  // each browser frame's work: its steps and its drawing
};
