#pragma once
#include <memory>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "platform/Subscription.h"

class Engine;

// The frame loop both front ends share: script steps, application pause, the engine frame, the frame
// limit and quitting. The front end adds its own events, timing and drawing around Tick.
class AppLoop {
public:
    AppLoop(Engine& engine, const AppOptions& options);

    // Reads the --script file; false (with error) when it is missing or malformed.
    bool LoadScript(std::string& error);

    // One front-end frame: script steps due now, then Engine::Frame unless the application is paused
    // (a paused phone gets no frames; the time it spent paused reaches the game with the next frame).
    // Returns false once the run is over: --frames reached, quit, or a headless script played out.
    bool Tick(ScriptHost& host, float realSeconds);

    // End of the run: writes the --screenshot picture if one was asked for. The process exit status:
    // 1 when that failed.
    int Finish(ScriptHost& host);

    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    void RequestQuit();
    bool quitRequested() const { return quit_; }
    long frame() const { return frame_; }
    // Failures to report at the end of the run: script steps that could not be done and, in a headless
    // or scripted run, maps that failed to load.
    std::vector<std::string> errors() const;
    bool scripted() const { return player_ != nullptr; }
    // A script was given and every step of it is done.
    bool scriptFinished() const { return player_ && player_->finished(); }

private:
    Engine& engine_;
    const AppOptions& options_;
    std::unique_ptr<ScriptPlayer> player_;
    std::vector<std::string> runErrors_;
    Subscription mapLoadFailed_;
    long frame_ = 0;
    bool paused_ = false;
    bool quit_ = false;
    double pausedSeconds_ = 0;
};
