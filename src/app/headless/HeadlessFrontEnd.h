#pragma once
#include <memory>
#include <string>

#include "ScriptPlayer.h"

class Engine;
class AppLoop;
class Fonts;
struct AppOptions;

// Runs the game without a window at a fixed step of 1/60 s. Frames are drawn with the software
// renderer into an off-screen surface only when a screenshot asks for one, so long scripted runs stay
// fast; drawing never changes the game, so the picture is the same as if every frame had been drawn.
class HeadlessFrontEnd final : public ScriptHost {
public:
    HeadlessFrontEnd(Engine& engine, AppLoop& loop, const AppOptions& options, Fonts& fonts);
    ~HeadlessFrontEnd() override;

    // Runs to the end; returns the process exit status.
    int Run();

    Vector2 ScreenSize() const override;
    bool Screenshot(const std::string& file, std::string& error) override;
    void SetPaused(bool paused) override;
    void Quit() override;
    bool InterfaceCentre(const std::string& path, Vector2& centre, std::string& error) override;

private:
    struct Surface;  // the off-screen picture and its software renderer, made by the first screenshot
    Engine& engine_;
    AppLoop& loop_;
    const AppOptions& options_;
    Fonts& fonts_;
    int width_, height_;
    std::unique_ptr<Surface> surface_;
};
