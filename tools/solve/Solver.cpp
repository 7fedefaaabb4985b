#include "Solver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "AppLoop.h"
#include "HeadlessGame.h"
#include "LeanCopies.h"
#include "Play.h"
#include "ShotRecorder.h"
#include "ShotReplay.h"
#include "ShotRanking.h"
#include "Snapshot.h"
#include "core/GameManager.h"
#include "launcher/Crossbow.h"
#include "world/MapController.h"

namespace {

// Lines tried from one shot when the best is lost (the budget ends the search sooner), and the shot
// choices a map may take in all.
constexpr int kBranches = 6;
constexpr int kBudgetPerAnimal = 4;

// What a line of play ended in; `searched` counts the shot choices it took, alternatives included.
struct Line {
    SolveResult result;
    int searched = 0;
};

// A line through a pipe: a header of numbers, the shots as aimed, then the script and its shot list.
std::string Encode(const Line& l) {
    const SolveResult& r = l.result;
    char head[160];
    std::snprintf(head, sizeof head, "%d %d %d %d %ld %ld %d %d\n", r.won ? 1 : 0, r.animalsUsed, r.score, r.stars,
                  r.frames, r.simulated, l.searched, r.left);
    std::string shots;
    for (const Shot& s : r.shots) {
        char one[48];
        std::snprintf(one, sizeof one, "%.9g:%d ", s.angle, s.tapDelay);
        shots += one;
    }
    return head + shots + "\n" + JoinPayload(r.script, r.shotList);
}

Line Decode(const std::string& text) {
    Line l;
    const size_t eol = text.find('\n');
    const size_t eol2 = eol == std::string::npos ? eol : text.find('\n', eol + 1);
    int won = 0;
    if (eol2 == std::string::npos ||
        std::sscanf(text.substr(0, eol).c_str(), "%d %d %d %d %ld %ld %d %d", &won, &l.result.animalsUsed,
                    &l.result.score, &l.result.stars, &l.result.frames, &l.result.simulated, &l.searched,
                    &l.result.left) != 8)
        return {};
    l.result.won = won != 0;
    std::istringstream shots(text.substr(eol + 1, eol2 - eol - 1));
    for (std::string one; shots >> one;) {
        Shot s;
        if (std::sscanf(one.c_str(), "%f:%d", &s.angle, &s.tapDelay) == 2) l.result.shots.push_back(s);
    }
    SplitPayload(text.substr(eol2 + 1), l.result.script, l.result.shotList);
    return l;
}

class Search {
public:
    Search(Play& play, int map, int animals, float angleStep)
        : play_(play), map_(map), animals_(animals), angleStep_(angleStep) {}

    // Plays on from here. At each shot the candidates are ranked by what they leave behind; the best is
    // followed first, and when that line is lost the next best few are tried from the same snapshot,
    // deepest shot first, until the budget of shot choices is spent.
    Line Run(int budget) {
        Line line;
        while (!play_.game().isMapWon && play_.AnimalsLeft()) {
            if (!play_.Ready() && !play_.WaitReady(Play::kShotFrames)) break;
            if (budget - line.searched <= 0) break;
            const std::vector<std::pair<Shot, Outcome>> ranked = RankShots(play_, angleStep_, line.result.simulated);
            ++line.searched;
            if (ranked.empty()) break;
            // With the last animal the ranking itself has tried every shot: nothing to come back to.
            std::vector<Shot> options{ranked.front().first};
            if (!ranked.front().second.won && !play_.LastAnimal()) {
                for (const auto& [shot, out] : ranked) {
                    if (static_cast<int>(options.size()) >= kBranches) break;
                    if (out.left == ranked.front().second.left && out.score == ranked.front().second.score) continue;
                    options.push_back(shot);
                }
            }
            // Every option but the last is played in a copy; the last goes on in this process.
            for (size_t i = 0; i + 1 < options.size(); ++i) {
                const int left = budget - line.searched;
                Line tried = Decode(InCopy([&] {
                    play_.simulated = 0;
                    play_.Fire(options[i]);
                    play_.Settle();
                    Line rest = Run(left);
                    rest.result.simulated += play_.simulated;
                    return Encode(rest);
                }));
                line.searched += tried.searched;
                line.result.simulated += tried.result.simulated;
                if (tried.result.won) {
                    tried.searched = line.searched;
                    tried.result.simulated = line.result.simulated;
                    return tried;
                }
                if (budget - line.searched <= 0) break;
            }
            if (options.size() > 1 && budget - line.searched <= 0) break;
            play_.Fire(options.back());
            play_.Settle();
        }
        Finish(line.result);
        return line;
    }

private:
    void Finish(SolveResult& r) {
        if (Crossbow* bow = play_.game().crossbow.Get())
            r.animalsUsed = animals_ - static_cast<int>(bow->animalQueue.size());
        if (play_.game().isMapWon) {
            r.won = true;
            for (long i = 0; i < Play::kFinishFrames && play_.game().GetStar(map_) == 0; ++i) play_.Frame();
            r.score = play_.game().score;
            r.stars = play_.game().GetStar(map_);
        }
        r.left = play_.TargetsLeft();
        r.frames = play_.frame();
        r.shots = play_.shots();
        r.script = play_.Script(play_.frame());
        r.shotList = play_.ShotListText();
    }

    Play& play_;
    int map_;
    int animals_;
    float angleStep_;
};

}  // namespace

SolveResult SearchFrom(Play& play, int map, int animalsGiven, float angleStep) {
    const Line line = Search(play, map, animalsGiven, angleStep).Run(kBudgetPerAnimal * std::max(1, animalsGiven));
    SolveResult result = line.result;
    result.searched = line.searched;
    return result;
}

SolveResult SolveMap(int map, bool hard, const std::string& dataDir, const std::string& replay, float angleStep) {
    SolveResult result;
    result.map = map;
    result.hard = hard;
    const bool shotList = IsShotListFile(replay);
    HeadlessGame session(map, hard, dataDir, shotList ? std::string() : replay);
    if (!session.started()) return result;
    AppLoop& loop = session.loop();
    if (shotList) return ReplayShotList(loop, session.host(), map, hard, replay);
    if (!replay.empty()) {
        // Checks a script the way zorbel plays it: the front end's loop alone, to the script's end, and
        // writes down its shots.
        // The map's figures are read while it stands: a lost run's end screens may take it down.
        ShotRecorder recorder;
        GameManager& game = *GameManager::Instance();
        for (bool more = true; more;) {
            more = loop.Tick(session.host(), Play::kStep);
            recorder.AfterFrame();
            if (game.mapController && !game.isMapWon) {
                result.animalsGiven = static_cast<int>(game.mapController->animals.size());
                result.left = Play::TargetsLeft(game);
            }
        }
        result.won = game.GetStar(map) > 0;
        if (result.won) result.left = 0;
        result.animalsUsed = static_cast<int>(recorder.list().shots.size());
        result.stars = game.GetStar(map);
        result.score = game.score;
        result.frames = loop.frame();
        result.simulated = result.frames;
        if (result.won) result.shotList = recorder.list().Text();
        return result;
    }

    session.WarmShotTemplates();
    Play play(session.engine(), loop, session.host());
    if (play.WaitReady(40 * 60)) {
        if (play.game().mapController) result.animalsGiven = static_cast<int>(play.game().mapController->animals.size());
        const int given = result.animalsGiven;
        const Line line = Decode(PlayInLeanCopies([&] {
            const long before = play.simulated;
            Line found;
            found.result = SearchFrom(play, map, given, angleStep);
            found.searched = found.result.searched;
            found.result.simulated += play.simulated - before;
            return Encode(found);
        }));
        result = line.result;
        result.searched = line.searched;
        result.map = map;
        result.hard = hard;
        result.animalsGiven = given;
    }
    result.simulated += play.simulated;
    return result;
}
