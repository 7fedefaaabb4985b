/*
 * Runs one front-end frame at a time: script steps first, then the engine frame or, while paused,
 * a tally of the time passed, and last the tests that end the run. The flag quit_ is set by
 * RequestQuit or by an engine that is quitting, and once it is set Tick returns false.
 */
#include "AppLoop.h"

#include "core/GameEvents.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Settings.h"

AppLoop::AppLoop(Engine& engine, const AppOptions& options) : engine_(engine), options_(options) {
    // A run that checks something must not end well without the map it was about; a player at the window
    // is simply back at the level list.
    if (options_.headless || !options_.scriptFile.empty())
        mapLoadFailed_ = GameEvents::Get().onMapLoadFailed.Subscribe(
            [this](const std::string& why) { runErrors_.push_back("map load failed: " + why); });
}

bool AppLoop::LoadScript(std::string& error) {
    if (options_.scriptFile.empty()) return true;
    std::vector<ScriptStep> steps;
    // The leading :: picks the free function; the plain name would find this member instead.
    if (!::LoadScript(options_.scriptFile, steps, error)) return false;
    const std::string dataDir = options_.dataDir.empty() ? Settings::DefaultDirectory() : options_.dataDir;
    player_ =
        std::make_unique<ScriptPlayer>(std::move(steps), ScriptOutput({dataDir, options_.scriptOutputDir}));
    return true;
}

std::vector<std::string> AppLoop::errors() const {
    std::vector<std::string> all = player_ ? player_->errors() : std::vector<std::string>{};
    all.insert(all.end(), runErrors_.begin(), runErrors_.end());
    return all;
}

void AppLoop::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    engine_.ApplicationPause(paused);
}

void AppLoop::RequestQuit() {
    // The engine is told once, however often a quit is requested.
    if (quit_) return;
    quit_ = true;
    engine_.ApplicationQuit();
}

bool AppLoop::Tick(ScriptHost& host, float realSeconds) {
    if (quit_ || (options_.frames && frame_ >= *options_.frames)) return false;
    if (player_) {
        player_->BeforeFrame(engine_, host);
        // A script step may have requested the quit, and then no further engine frame runs.
        if (quit_) return false;
    }
    if (paused_) {
        pausedSeconds_ += realSeconds;
    } else {
        // Two paused ticks of 0.5 s followed by a running one of 0.02 s give the engine a single
        // frame of 1.02 s.
        engine_.Frame(static_cast<float>(realSeconds + pausedSeconds_));
        pausedSeconds_ = 0;
    }
    // Paused ticks count too, so a frame limit also ends a run that stays paused.
    ++frame_;
    if (engine_.quitting()) quit_ = true;
    if (quit_ || (options_.frames && frame_ >= *options_.frames)) return false;
    // Without a frame limit a headless run lasts as long as its script.
    if (options_.headless && !options_.frames && player_ && player_->finished()) return false;
    return true;
}

int AppLoop::Finish(ScriptHost& host) {
    if (options_.screenshotFile.empty()) return 0;
    std::string error;
    if (host.Screenshot(options_.screenshotFile, error)) return 0;
    Log::Error("screenshot: " + error);
    return 1;
}
