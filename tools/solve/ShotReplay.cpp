/*
 * Parses the list, ticks the loop until the launcher holds an animal and input is open, then hands
 * the list to the SolutionPlayer and ticks on while it plays. A list that does not load, or a
 * player that does not begin, returns early with won still false, so the caller counts it as lost.
 */
#include "ShotReplay.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "AppLoop.h"
#include "Play.h"
#include "core/GameManager.h"
#include "launcher/Crossbow.h"
#include "launcher/SolutionPlayer.h"
#include "world/MapController.h"

namespace {
constexpr float kFrameStep = 1.0f / 60;
constexpr long kReadyFrames = 40 * 60;
constexpr long kDemonstrationFrames = 240 * 60;
}  // namespace

SolveResult ReplayShotList(AppLoop& loop, ScriptHost& host, int map, bool hard, const std::string& file) {
    SolveResult result;
    result.map = map;
    result.hard = hard;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    auto list = ShotList::Parse(text.str());
    if (!in || !list) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), in ? list.error().c_str() : "cannot be read");
        return result;
    }
    GameManager* game = GameManager::Instance();
    // Waits at most 2400 frames, 40 s of play; running out does not return, and Begin still gets
    // its try.
    for (long i = 0; i < kReadyFrames; ++i) {
        const Crossbow* bow = game->crossbow.Get();
        if (bow && bow->currentAnimal && game->isGameplayInput) break;
        loop.Tick(host, kFrameStep);
    }
    SolutionPlayer* player = SolutionPlayer::Instance();
    if (game->mapController) result.animalsGiven = static_cast<int>(game->mapController->animals.size());
    const long start = loop.frame();
    if (!player || !player->Begin(std::move(*list))) return result;
    // The figures are read before the demonstration's end restarts the map.
    for (long i = 0; i < kDemonstrationFrames && !player->won(); ++i) {
        loop.Tick(host, kFrameStep);
        if (!player->active()) break;
        result.left = Play::TargetsLeft(*game);
        result.score = game->score;
    }
    result.won = player->won();
    // The last reading may come from the frame before the win, so a win sets left itself.
    if (result.won) result.left = 0;
    result.animalsUsed = player->shotsFired();
    result.stars = game->GetStar(map);
    // Counts the demonstration alone, while simulated includes the lead-up: start 600 and end 1500
    // give 900 and 1500.
    result.frames = loop.frame() - start;
    result.simulated = loop.frame();
    return result;
}
