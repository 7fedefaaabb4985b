#pragma once

class Engine;
struct AppOptions;

// The one place where a run of the game begins, after the engine, settings and front end exist and
// before the first frame: the game's shell start-up (loading screen, then the story or home), a map
// opened directly (--map, --mode), or one template alone (--scene). Returns false, with the reason
// logged, when what was asked for cannot be opened.
bool GameStart(Engine& engine, const AppOptions& options);
