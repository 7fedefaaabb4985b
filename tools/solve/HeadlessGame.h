#pragma once
#include <memory>
#include <string>

#include "AppOptions.h"

class AppLoop;
class Engine;
class Fonts;
class HeadlessFrontEnd;
class ScriptHost;

// One map in one mode started through the game's own headless front end, from the stored state every
// solve and every replay starts from (written into dataDir). With a script the loop plays it.
class HeadlessGame {
public:
    HeadlessGame(int map, bool hard, const std::string& dataDir, const std::string& script = "");
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // The script loaded and the map started.
    bool started() const { return started_; }
    Engine& engine() { return *engine_; }
    AppLoop& loop() { return *loop_; }
    ScriptHost& host();
    // Reads every template a shot may spawn (effects, debris, animals and their copies) into the resource
    // cache, so that the forked copies which try shots find them parsed instead of each reading them.
    void WarmShotTemplates();

private:
    AppOptions options_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<AppLoop> loop_;
    std::unique_ptr<HeadlessFrontEnd> front_;
    bool started_ = false;
};

// The stored settings every solve and every replay starts from (a settings.json of the data directory):
// past the first-run story, every animal already introduced.
const char* StartSettingsJson();
