#include "NoisyPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <sstream>

#include "HeadlessGame.h"
#include "Play.h"
#include "ShotRanking.h"
#include "Snapshot.h"
#include "Solver.h"
#include "core/GameManager.h"
#include "launcher/Crossbow.h"
#include "platform/GameObject.h"
#include "world/Enemy.h"
#include "world/Friend.h"
#include "world/LoadObjControl.h"
#include "world/MapController.h"
#include "world/PhysicImpulse.h"
#include "world/devices/FanTrigger.h"
#include "world/devices/GateTrigger.h"
#include "world/devices/Lightning.h"
#include "world/devices/Mushroom.h"
#include "world/devices/Portal.h"
#include "world/devices/Saw.h"
#include "world/devices/WaveForceVer2.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// A re-planned shot tries the line's next aim and this many degrees either side of it (once and twice),
// and up to this many of the line's later shots.
constexpr float kReplanSide = 2;
constexpr size_t kReplanLater = 2;

// The errors of one attempt. A stream of its own, seeded from (seed, map, mode, attempt) alone, so the
// figures depend neither on the order of work nor on what the game draws from its random source (which
// the errors leave untouched, so the map plays as it does for a person).
class AimErrors {
public:
    AimErrors(uint64_t seed, int map, bool hard, int attempt)
        : state_(Mix(Mix(Mix(seed) ^ static_cast<uint64_t>(map)) ^ (hard ? 1u : 0u)) ^ static_cast<uint64_t>(attempt)) {}

    // Both errors are drawn for every shot, so a sigma of 0 changes no other draw.
    Shot Apply(const Shot& aim, float aimSigma, float tapSigma) {
        const double angleError = Normal() * aimSigma;
        const double tapError = Normal() * tapSigma * 60;
        Shot shot = aim;
        shot.angle = static_cast<float>(aim.angle + angleError);
        // No tap stays no tap; a tap comes at the earliest one frame after the release.
        if (aim.tapDelay > 0) shot.tapDelay = std::max(1, static_cast<int>(std::lround(aim.tapDelay + tapError)));
        return shot;
    }

private:
    static uint64_t Mix(uint64_t x) {  // SplitMix64's finaliser
        x += 0x9e3779b97f4a7c15ull;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
        return x ^ (x >> 31);
    }
    double Uniform() {  // (0, 1)
        state_ += 0x9e3779b97f4a7c15ull;
        return (static_cast<double>(Mix(state_) >> 11) + 0.5) / 9007199254740992.0;
    }
    double Normal() {  // Box-Muller, one of the pair
        const double u = Uniform(), v = Uniform();
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * kPi * v);
    }
    uint64_t state_;
};

// What a designer counts on a map: pieces (enemies and friends apart), devices, structures.
void CountStructure(Play& play, NoisyResult& r) {
    MapController* map = play.game().mapController.Get();
    if (!map || map->checkpoints.empty() || !map->checkpoints.front()) return;
    GameObject& cp = *map->checkpoints.front();
    r.structures = static_cast<int>(cp.GetComponentsInChildren<LoadObjControl>(true).size());
    r.pieces = static_cast<int>(cp.GetComponentsInChildren<PhysicImpulse>(true).size() -
                                cp.GetComponentsInChildren<Enemy>(true).size() -
                                cp.GetComponentsInChildren<Friend>(true).size());
    r.devices = static_cast<int>(
        cp.GetComponentsInChildren<FanTrigger>(true).size() + cp.GetComponentsInChildren<GateTrigger>(true).size() +
        cp.GetComponentsInChildren<Lightning>(true).size() + cp.GetComponentsInChildren<Mushroom>(true).size() +
        cp.GetComponentsInChildren<Portal>(true).size() + cp.GetComponentsInChildren<Saw>(true).size() +
        cp.GetComponentsInChildren<WaveForceVer2>(true).size());
}

struct Attempt {
    int won = 0;
    int stars = 0;
    int animalsUsed = 0;
    float scoreShare = 0;
    long simulated = 0;
};

// Off the line, the best of the solver's whole ranking from where play stands. With nearLine, first the
// shot a player who knows the winning line would aim: the line's next shot, a little either side of it,
// or one of its later shots (a shot that did more than planned leaves the next one's work done); the
// best of those when it wins or takes a target, the whole ranking only when none does.
Shot Replan(Play& play, const SolveResult& line, size_t k, const NoiseOptions& o, long& simulated) {
    if (!o.nearLine || !line.won || k >= line.shots.size()) return RankShots(play, o.angleStep, simulated).front().first;
    std::vector<Shot> near;
    const Shot& next = line.shots[k];
    for (float side : {0.0f, -kReplanSide, kReplanSide, -2 * kReplanSide, 2 * kReplanSide})
        near.push_back({next.angle + side, next.tapDelay});
    for (size_t later = k + 1; later < line.shots.size() && later <= k + kReplanLater; ++later)
        if (std::find(near.begin(), near.end(), line.shots[later]) == near.end()) near.push_back(line.shots[later]);
    const int before = play.TargetsLeft();
    const auto ranked = RankCandidates(play, near, simulated);
    if (ranked.front().second.won || ranked.front().second.left < before) return ranked.front().first;
    return RankShots(play, o.angleStep, simulated).front().first;
}

// One attempt from the ready launcher to a win or the last animal. While every shot so far went exactly
// where the search aimed, the state is the one its line passed through, so the next shot is the line's;
// off the line each shot is re-planned from where play stands.
Attempt PlayAttempt(Play& play, int map, int given, const SolveResult& line, const Shot& first,
                    const NoiseOptions& o, AimErrors errors) {
    Attempt a;
    bool onLine = line.won;
    for (size_t k = 0; !play.game().isMapWon && play.AnimalsLeft(); ++k) {
        if (!play.Ready() && !play.WaitReady(Play::kShotFrames)) break;
        Shot aim = first;
        if (onLine && k < line.shots.size()) aim = line.shots[k];
        else if (k > 0) aim = Replan(play, line, k, o, a.simulated);
        const Shot shot = errors.Apply(aim, o.aimSigma, o.tapSigma);
        onLine = onLine && k < line.shots.size() && shot == aim;
        play.Fire(shot);
        play.Settle();
    }
    if (Crossbow* bow = play.game().crossbow.Get()) a.animalsUsed = given - static_cast<int>(bow->animalQueue.size());
    if (play.game().isMapWon) {
        // The maximum before the map is cleared; the score after the spare animals are counted in.
        const MapController* mc = play.game().mapController.Get();
        const int maxScore = mc ? mc->maxScore : 0;
        for (long i = 0; i < Play::kFinishFrames && play.game().GetStar(map) == 0; ++i) play.Frame();
        a.won = 1;
        a.stars = play.game().GetStar(map);
        // What the stars are judged on, so that star fractions can be fitted to the attempts afterwards.
        if (maxScore > 0) a.scoreShare = static_cast<float>(play.game().score) / static_cast<float>(maxScore);
    }
    return a;
}

// The search's line from the ready launcher, then the attempts, each in a copy of that state.
NoisyResult PlayAttempts(Play& play, NoisyResult r, const NoiseOptions& o) {
    // The search's line from here, found once: its first shot is every attempt's first aim.
    SolveResult line;
    {
        const std::string text = InCopy([&] {
            const long before = play.simulated;
            const SolveResult found = SearchFrom(play, r.map, r.animalsGiven, o.angleStep);
            std::string out = std::to_string(found.won ? 1 : 0) + " " + std::to_string(found.simulated + play.simulated - before);
            char one[48];
            for (const Shot& s : found.shots) {
                std::snprintf(one, sizeof one, " %.9g:%d", s.angle, s.tapDelay);
                out += one;
            }
            return out;
        });
        std::istringstream in(text);
        int won = 0;
        if (!(in >> won >> line.simulated)) return r;
        line.won = won != 0;
        for (std::string one; in >> one;) {
            Shot s;
            if (std::sscanf(one.c_str(), "%f:%d", &s.angle, &s.tapDelay) == 2) line.shots.push_back(s);
        }
        r.simulated += line.simulated;
    }
    r.solverWon = line.won;
    Shot first = line.won && !line.shots.empty() ? line.shots.front() : Shot{};
    if (!line.won) first = RankShots(play, o.angleStep, r.simulated).front().first;

    for (int t = 0; t < o.trials; ++t) {
        const std::string text = InCopy([&] {
            play.simulated = 0;
            Attempt a = PlayAttempt(play, r.map, r.animalsGiven, line, first, o, AimErrors(o.seed, r.map, r.hard, t));
            a.simulated += play.simulated;
            return std::string(reinterpret_cast<const char*>(&a), sizeof a);
        });
        Attempt a;
        if (text.size() != sizeof a) return r;
        std::copy(text.begin(), text.end(), reinterpret_cast<char*>(&a));
        r.won.push_back(a.won);
        r.stars.push_back(a.stars);
        r.animalsUsed.push_back(a.animalsUsed);
        r.scoreShare.push_back(a.scoreShare);
        r.simulated += a.simulated;
    }
    r.ok = true;
    return r;
}

}  // namespace

NoisyResult PlayNoisy(int map, bool hard, const std::string& dataDir, const NoiseOptions& o) {
    NoisyResult r;
    r.map = map;
    r.hard = hard;
    HeadlessGame session(map, hard, dataDir);
    if (!session.started()) return r;
    session.WarmShotTemplates();
    Play play(session.engine(), session.loop(), session.host());
    if (!play.WaitReady(40 * 60)) return r;
    if (play.game().mapController) r.animalsGiven = static_cast<int>(play.game().mapController->animals.size());
    CountStructure(play, r);
    NoisyResult played = r;
    if (!DecodeNoisy(PlayInLeanCopies([&] { return EncodeNoisy(PlayAttempts(play, r, o)); }), played)) return r;
    played.map = map;
    played.hard = hard;
    played.simulated += play.simulated;
    return played;
}

int NoisyResult::Wins() const {
    return static_cast<int>(std::count(won.begin(), won.end(), 1));
}

int NoisyResult::ThreeStarWins() const {
    int n = 0;
    for (size_t i = 0; i < won.size(); ++i) n += won[i] && stars[i] == 3 ? 1 : 0;
    return n;
}

double NoisyResult::MedianStars() const {
    if (stars.empty()) return 0;
    std::vector<int> s = stars;
    std::sort(s.begin(), s.end());
    const size_t n = s.size();
    return n % 2 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2.0;
}

double NoisyResult::MeanAnimalsUsed() const {
    if (animalsUsed.empty()) return 0;
    return std::accumulate(animalsUsed.begin(), animalsUsed.end(), 0.0) / static_cast<double>(animalsUsed.size());
}

double NoisyResult::MeanSpareAnimals() const {
    double spare = 0;
    int wins = 0;
    for (size_t i = 0; i < won.size(); ++i)
        if (won[i]) {
            spare += animalsGiven - animalsUsed[i];
            ++wins;
        }
    return wins ? spare / wins : -1;
}

std::string EncodeNoisy(const NoisyResult& r) {
    std::ostringstream out;
    out << (r.ok ? 1 : 0) << ' ' << (r.solverWon ? 1 : 0) << ' ' << r.animalsGiven << ' ' << r.pieces << ' '
        << r.devices << ' ' << r.structures << ' ' << r.simulated << ' ' << r.won.size();
    char share[24];
    for (size_t i = 0; i < r.won.size(); ++i) {
        std::snprintf(share, sizeof share, "%.9g", r.scoreShare[i]);
        out << ' ' << r.won[i] << ' ' << r.stars[i] << ' ' << r.animalsUsed[i] << ' ' << share;
    }
    return out.str();
}

bool DecodeNoisy(const std::string& text, NoisyResult& r) {
    std::istringstream in(text);
    int ok = 0, solverWon = 0;
    size_t n = 0;
    if (!(in >> ok >> solverWon >> r.animalsGiven >> r.pieces >> r.devices >> r.structures >> r.simulated >> n))
        return false;
    r.won.assign(n, 0);
    r.stars.assign(n, 0);
    r.animalsUsed.assign(n, 0);
    r.scoreShare.assign(n, 0);
    for (size_t i = 0; i < n; ++i)
        if (!(in >> r.won[i] >> r.stars[i] >> r.animalsUsed[i] >> r.scoreShare[i])) return false;
    r.ok = ok != 0;
    r.solverWon = solverWon != 0;
    return r.ok;
}

std::string NoisyReportHeader() {
    return "map,mode,trials,wins,win_rate,median_stars,three_star_wins,mean_animals_used,mean_spare_animals,"
           "animals_given,solver_won,pieces,devices,structures,win_score_shares\n";
}

std::string NoisyReportRow(const NoisyResult& r) {
    const int trials = static_cast<int>(r.won.size());
    const double spare = r.MeanSpareAnimals();
    char spareText[32] = "";
    if (spare >= 0) std::snprintf(spareText, sizeof spareText, "%.3f", spare);
    // The score shares of the attempts won, in attempt order, for fitting star fractions to them.
    std::string shares;
    char one[24];
    for (size_t i = 0; i < r.won.size(); ++i)
        if (r.won[i]) {
            std::snprintf(one, sizeof one, "%s%.6f", shares.empty() ? "" : " ", r.scoreShare[i]);
            shares += one;
        }
    char row[256];
    std::snprintf(row, sizeof row, "%d,%s,%d,%d,%.4f,%g,%d,%.3f,%s,%d,%d,%d,%d,%d,", r.map, r.hard ? "hard" : "normal",
                  trials, r.Wins(), trials ? static_cast<double>(r.Wins()) / trials : 0.0, r.MedianStars(),
                  r.ThreeStarWins(), r.MeanAnimalsUsed(),
                  spareText,
                  r.animalsGiven, r.solverWon ? 1 : 0, r.pieces, r.devices, r.structures);
    return row + shares + "\n";
}
