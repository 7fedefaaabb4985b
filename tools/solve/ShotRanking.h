#pragma once
#include <utility>
#include <vector>

#include "Play.h"

// The candidate shots from where the play stands, each tried in a copy and judged once what it set
// moving has come to rest: a win first, then fewer enemies and friends left, then score. Every tap delay
// at every other angle step, then the steps in between around the best few. `simulated` grows by the
// frames the copies played.
std::vector<std::pair<Shot, Outcome>> RankShots(Play& play, float angleStep, long& simulated);

// The given shots, each tried and judged the same way, best first.
std::vector<std::pair<Shot, Outcome>> RankCandidates(Play& play, const std::vector<Shot>& candidates, long& simulated);
