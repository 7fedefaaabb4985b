#pragma once
#include <string>
#include <vector>

#include "core/Mode.h"
#include "platform/Random.h"
#include "platform/Result.h"

// A map's proven solution as the launcher plays it, free of screen pixels: for every shot the game
// frames waited before the release, the last of them with the finger down aiming, the barrel angle and
// the frames from the release to the skill tap. Times count frames of running game time (a stopped
// clock does not count), the first wait from the frame the checkpoint is ready, every later one from
// the previous release.
//
//   # comment
//   carry 0.0033333333333333335     the fixed-step carry when the map started
//   random 1234 5679                the random source's state then (state, odd increment)
//   shot 372 9 26.9999981 42        wait, aim, barrel angle in degrees, tap delay (0: no tap)
struct ShotList {
    struct Shot {
        int wait = 0;
        int aim = 0;
        float angle = 0;
        int tapDelay = 0;
    };

    double stepCarry = 0;
    bool hasRandom = false;
    Random::State random;
    std::vector<Shot> shots;

    // A clear message for the first bad line: an unknown word, a missing or negative number, no shot.
    static Result<ShotList> Parse(const std::string& text);
    // The text Parse reads back to the same values (angles and the carry exactly); header lines first.
    std::string Text(const std::string& header = "") const;
    // The shipped copy's resource path: "Solutions/12-normal".
    static std::string ResourcePath(int map, Mode mode);
};
