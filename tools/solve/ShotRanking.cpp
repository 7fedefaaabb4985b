#include "ShotRanking.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "Snapshot.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "platform/Physics2D.h"

namespace {

constexpr int kAnimalLayer = 10;
// Candidate shots: barrel angles (degrees) and skill tap delays (frames after the release; 0 = no tap).
constexpr float kMinAngle = 2, kMaxAngle = 74;
constexpr int kTapDelays[] = {0, 24, 42, 60};
// A judged shot ends at the latest this long after the last frame a shot may take.
constexpr long kAfterShotFrames = 150;
// A judged shot is over early once no animal is in flight and nothing else has moved faster than this for
// kRestFrames: an enemy rocking on its round bottom does not count, nor a spent animal rolling away.
constexpr float kRestSpeed = 0.5f, kRestTurn = 90;
constexpr int kRestLayers = ~((1 << kAnimalLayer) | (1 << GameConstants::layerBirdClone) | (1 << GameConstants::layerFlyToHud));
constexpr long kRestFrames = 15;
// Coarse candidates whose neighbouring angles are tried as well.
constexpr size_t kRefined = 3;

bool Better(const Outcome& a, const Outcome& b) {
    if (a.won != b.won) return a.won > b.won;
    if (a.left != b.left) return a.left < b.left;
    return a.score > b.score;
}

// Plays the shot in a copy and judges it once what it set moving has come to rest (towers may still be
// falling when the next animal is ready), or after the longest a shot may take. No target left is a win.
Outcome TryInCopy(Play& play, const Shot& shot) {
    const std::string text = InCopy([&] {
        play.simulated = 0;
        play.Fire(shot);
        const std::vector<Ref<Bird>> animals = play.Animals();
        for (long i = 0, resting = 0; i < Play::kShotFrames + kAfterShotFrames; ++i) {
            if (play.game().isMapWon || play.TargetsLeft() == 0) break;
            play.Frame();
            resting = Physics2D::MovingBodies(kRestSpeed, kRestTurn, kRestLayers) == 0 ? resting + 1 : 0;
            if (resting >= kRestFrames && !Play::InFlight(animals)) break;
        }
        Outcome out;
        out.left = play.TargetsLeft();
        out.won = play.game().isMapWon || out.left == 0 ? 1 : 0;
        out.score = play.game().score;
        out.simulated = play.simulated;
        return std::string(reinterpret_cast<const char*>(&out), sizeof out);
    });
    Outcome out;
    out.left = 1 << 20;
    if (text.size() == sizeof out) std::memcpy(&out, text.data(), sizeof out);
    return out;
}

}  // namespace

namespace {
void SortRanked(std::vector<std::pair<Shot, Outcome>>& ranked) {
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return Better(a.second, b.second); });
}

bool Tried(const std::vector<std::pair<Shot, Outcome>>& ranked, const std::vector<Shot>& more, const Shot& shot) {
    const auto same = [&](const Shot& s) { return std::fabs(s.angle - shot.angle) < 0.01f && s.tapDelay == shot.tapDelay; };
    return std::any_of(ranked.begin(), ranked.end(), [&](const auto& r) { return same(r.first); }) ||
           std::any_of(more.begin(), more.end(), same);
}
}  // namespace

std::vector<std::pair<Shot, Outcome>> RankCandidates(Play& play, const std::vector<Shot>& candidates, long& simulated) {
    std::vector<std::pair<Shot, Outcome>> ranked;
    for (const Shot& shot : candidates) {
        const Outcome out = TryInCopy(play, shot);
        simulated += out.simulated;
        ranked.emplace_back(shot, out);
    }
    SortRanked(ranked);
    return ranked;
}

std::vector<std::pair<Shot, Outcome>> RankShots(Play& play, float angleStep, long& simulated) {
    const bool skill = play.HasSkill();
    std::vector<Shot> coarse;
    for (float angle = kMinAngle; angle <= kMaxAngle; angle += 2 * angleStep)
        for (int delay : kTapDelays)
            if (delay == 0 || skill) coarse.push_back({angle, delay});
    std::vector<std::pair<Shot, Outcome>> ranked = RankCandidates(play, coarse, simulated);
    if (ranked.front().second.won) return ranked;
    std::vector<Shot> around;
    for (size_t i = 0; i < std::min<size_t>(kRefined, ranked.size()); ++i)
        for (float side : {-angleStep, angleStep}) {
            const Shot shot{ranked[i].first.angle + side, ranked[i].first.tapDelay};
            if (shot.angle >= kMinAngle && shot.angle <= kMaxAngle + angleStep && !Tried(ranked, around, shot))
                around.push_back(shot);
        }
    // Ranked among the coarse ones; a stable sort keeps the coarse one first where two are as good.
    const std::vector<std::pair<Shot, Outcome>> refined = RankCandidates(play, around, simulated);
    ranked.insert(ranked.end(), refined.begin(), refined.end());
    SortRanked(ranked);
    return ranked;
}
