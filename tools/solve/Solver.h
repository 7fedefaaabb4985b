#pragma once
#include <string>
#include <vector>

#include "Shot.h"

// One map in one mode, played headless by the game's own front end loop: at every point where the player
// may shoot, each candidate shot (barrel angle, skill tap delay) is tried in a forked copy of the whole
// process, the best one is then played for real and the search goes on from there.
struct SolveResult {
    int map = 0;
    bool hard = false;
    bool won = false;
    int animalsUsed = 0;
    int animalsGiven = 0;
    int score = 0;
    int stars = 0;
    long frames = 0;       // game frames of the winning run
    long simulated = 0;    // frames simulated in all, candidates included
    int searched = 0;      // shot choices made, the alternatives tried after a lost line included
    int left = 0;          // enemies and friends still there when the line ended
    std::vector<Shot> shots;  // the line played, as aimed
    std::string script;    // the winning input, in the zorbel script format
    std::string shotList;  // the same line as the game's demonstration plays it (ShotList text)
};

class Play;

// With a replay script, plays that script instead of searching (the check that a solution replays); a
// ".shots" file is played as the game's demonstration from a restart of the map (ShotReplay.h).
// angleStep: degrees between two candidate barrel angles.
SolveResult SolveMap(int map, bool hard, const std::string& dataDir, const std::string& replay = "",
                     float angleStep = 3);

// The search from where play stands (the launcher ready): the line it ends on, won or lost, with the
// game left where that line ended. animalsGiven counts the map's whole queue.
SolveResult SearchFrom(Play& play, int map, int animalsGiven, float angleStep);
