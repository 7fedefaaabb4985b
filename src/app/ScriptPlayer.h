#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Script.h"
#include "ScriptOutput.h"
#include "platform/Vec.h"

class Engine;

// What a script step may ask of the front end running it.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // Screen size in pixels (the engine's screen).
    virtual Vector2 ScreenSize() const = 0;
    // Draws the current scene and writes it as PNG.
    virtual bool Screenshot(const std::string& file, std::string& error) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void Quit() = 0;
    // Centre of the interface object at a scene path, in screen pixels.
    virtual bool InterfaceCentre(const std::string& path, Vector2& centre, std::string& error) = 0;
};

// Plays a parsed script into a running engine, one frame at a time.
class ScriptPlayer {
public:
    // Screenshots go only where `output` allows (by default under the working directory).
    explicit ScriptPlayer(std::vector<ScriptStep> steps, ScriptOutput output = {})
        : steps_(std::move(steps)), output_(std::move(output)) {}

    // Applies every step due before the next frame: up to a 'wait' (which then holds the following
    // steps back for its frames) or the end.
    void BeforeFrame(Engine& engine, ScriptHost& host);
    // Every step applied and no wait pending.
    bool finished() const { return next_ >= steps_.size() && waitLeft_ == 0; }
    // Step failures (a click on a missing object, a screenshot that could not be written or was refused):
    // the run goes on, and ends with a failure status.
    const std::vector<std::string>& errors() const { return errors_; }

    // Reference pixels (1920x1080, top left) to engine screen pixels (bottom left) and back.
    static Vector2 ToScreen(float refX, float refY, Vector2 screen);
    static Vector2 ToReference(Vector2 screenPoint, Vector2 screen);

private:
    void Fail(const ScriptStep& step, const std::string& why);
    std::vector<ScriptStep> steps_;
    ScriptOutput output_;
    size_t next_ = 0;
    long waitLeft_ = 0;
    Vector2 pointer_{};  // where 'tap' presses: the last scripted pointer position
    std::vector<std::string> errors_;
};
