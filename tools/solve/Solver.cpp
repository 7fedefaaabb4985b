#include "Solver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <cstdio>
#include <cstring>
#include <memory>

#include "AppLoop.h"
#include "AppOptions.h"
#include "GameStart.h"
#include "Pipe.h"
#include "Script.h"
#include "ShotRecorder.h"
#include "ShotReplay.h"
#include "ScriptPlayer.h"
#include "animals/Bird.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "headless/HeadlessFrontEnd.h"
#include "launcher/Crossbow.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/LocalServices.h"
#include "platform/Physics2D.h"
#include "platform/Settings.h"
#include "powerups/ClaimPowerupPanel.h"
#include "render/Fonts.h"
#include "render/TextLook.h"
#include "sdk/analytics/SdkBootstrap.h"
#include "world/Enemy.h"
#include "world/Friend.h"
#include "world/MapController.h"

namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kAnimalLayer = 10;
// The close button of the powerup offer at a map's start, by scene path.
constexpr const char* kOfferPanel = "Canvas/ClaimPowerupPanel";
constexpr const char* kOfferClose = "Canvas/ClaimPowerupPanel/closeButton";
// Below this an animal has fallen past the end of the ground and never lands.
constexpr float kBelowGround = -3;
// Where the finger aims and taps, in reference pixels: clear of the HUD along the top and bottom.
constexpr int kFingerX = 1100;
constexpr int kTapX = 1300, kTapY = 820;
// Candidate shots: barrel angles (degrees) and skill tap delays (frames after the release; 0 = no tap).
constexpr float kMinAngle = 2, kMaxAngle = 74;
constexpr int kTapDelays[] = {0, 24, 42, 60};
// A shot is over when the next animal is ready, the map is won, or after this many frames.
constexpr long kShotFrames = 14 * 60;
constexpr long kFinishFrames = 40 * 60;
constexpr long kAfterShotFrames = 150;
// A judged shot is over early once no animal is in flight and nothing else has moved faster than this for
// kRestFrames: an enemy rocking on its round bottom does not count, nor a spent animal rolling away.
constexpr float kRestSpeed = 0.5f, kRestTurn = 90;
constexpr int kRestLayers = ~((1 << kAnimalLayer) | (1 << GameConstants::layerBirdClone) | (1 << GameConstants::layerFlyToHud));
constexpr long kRestFrames = 15;
// Lines tried from one shot when the best is lost (the budget ends the search sooner), and the shot
// choices a map may take in all.
constexpr int kBranches = 6;
constexpr int kBudgetPerAnimal = 4;
// Coarse candidates whose neighbouring angles are tried as well.
constexpr size_t kRefined = 3;

struct Outcome {
    int won = 0;
    int left = 0;
    int score = 0;
    long simulated = 0;
};

struct Shot {
    float angle = 0;
    int tapDelay = 0;
};

class Play {
public:
    Play(Engine& engine, AppLoop& loop, ScriptHost& host) : engine_(engine), loop_(loop), host_(host) {}

    long simulated = 0;

    GameManager& game() { return *GameManager::Instance(); }

    void Frame() {
        loop_.Tick(host_, kStep);
        recorder_.AfterFrame();
        ++simulated;
    }

    std::string Shots() const { return recorder_.empty() ? std::string() : recorder_.list().Text(); }

    // Applies one pointer step through the script player, exactly as a replay of the script will.
    void Pointer(ScriptStep::Kind kind, int x, int y) {
        ScriptStep step;
        step.kind = kind;
        step.x = static_cast<float>(x);
        step.y = static_cast<float>(y);
        ScriptPlayer player({step});
        player.BeforeFrame(engine_, host_);
        steps_.push_back({loop_.frame(), kind, x, y});
    }

    // The launcher would take a shot now, and has for a few frames (the animal has sat down).
    bool Ready() {
        GameManager& g = game();
        Crossbow* bow = g.crossbow.Get();
        if (!bow || !bow->currentAnimal || !g.isGameplayInput || g.isMapWon || g.isChoosingAnimal ||
            g.isYellowFlying || g.isSkillRunning || g.isOverlayOpen)
            return false;
        const Bird* last = bow->lastLaunched.Get();
        return !(last && last->canSkillAfterCollision && last->canUseSkill);
    }

    // The powerup offer that opens with the HUD holds the launcher; a player closes it as soon as its
    // close button is there.
    void CloseOffer() {
        GameObject* panel = engine_.scene().Find(kOfferPanel);
        if (!panel || !panel->activeInHierarchy()) return;
        const ClaimPowerupPanel* offer = panel->GetComponent<ClaimPowerupPanel>();
        if (!offer || !offer->canClose) return;
        ScriptStep step;
        step.kind = ScriptStep::Kind::Click;
        step.text = kOfferClose;
        ScriptPlayer player({step});
        player.BeforeFrame(engine_, host_);
        steps_.push_back({loop_.frame(), step.kind, 0, 0});
    }

    bool WaitReady(long maxFrames) {
        long steady = 0;
        for (long i = 0; i < maxFrames; ++i) {
            if (game().isMapWon) return false;
            if (game().isOverlayOpen) CloseOffer();
            steady = Ready() ? steady + 1 : 0;
            if (steady >= 20) return true;
            Frame();
        }
        return false;
    }

    float BarrelAngle() {
        Crossbow* bow = game().crossbow.Get();
        float a = bow && bow->barrel ? bow->barrel->localRotation() : 0;
        a = std::fmod(a, 360.0f);
        if (a > 180) a -= 360;
        if (a < -180) a += 360;
        return a;
    }

    // Presses, drags the barrel to the angle, releases, and taps for the skill after its delay.
    void Fire(const Shot& shot) {
        const float start = BarrelAngle();
        int y = std::clamp(560 + static_cast<int>((shot.angle - start) * 9), 250, 960);
        Pointer(ScriptStep::Kind::Down, kFingerX, y);
        Frame();
        float gain = 0.11f;  // degrees per reference pixel upwards; measured as the drag goes
        for (int i = 0; i < 30; ++i) {
            const float a = BarrelAngle();
            const float err = shot.angle - a;
            if (std::fabs(err) < 0.4f) break;
            int move = static_cast<int>(std::lround(err / gain));
            if (move == 0) move = err > 0 ? 1 : -1;
            const int next = std::clamp(y - move, 180, 1000);
            if (next == y) break;
            Pointer(ScriptStep::Kind::Move, kFingerX, next);
            Frame();
            const float moved = BarrelAngle() - a;
            if (std::fabs(moved) > 0.2f && (y - next) != 0) gain = std::clamp(moved / (y - next), 0.02f, 0.5f);
            y = next;
        }
        Pointer(ScriptStep::Kind::Up, kFingerX, y);
        Frame();
        if (shot.tapDelay > 0) {
            for (int i = 1; i < shot.tapDelay; ++i) Frame();
            Pointer(ScriptStep::Kind::Down, kTapX, kTapY);
            Pointer(ScriptStep::Kind::Up, kTapX, kTapY);
            Frame();
        }
    }

    int TargetsLeft() {
        MapController* map = game().mapController.Get();
        if (!map) return 0;
        int left = 0;
        // A defeated enemy or freed friend flies to the HUD first, on its own layer: it no longer counts.
        const auto standing = [](const auto& t) {
            return t && !t->IsDestroyed() && t->gameObject().layer() != GameConstants::layerFlyToHud;
        };
        for (auto& e : map->enemies) left += standing(e) ? 1 : 0;
        for (auto& f : map->friends) left += standing(f) ? 1 : 0;
        return left;
    }

    // Plays on after a shot until the next one can be taken or the map is won.
    Outcome Settle() {
        Outcome out;
        for (long i = 0; i < kShotFrames; ++i) {
            if (game().isMapWon) break;
            if (Ready()) {
                if (WaitReady(60)) break;
                continue;
            }
            Frame();
        }
        out.won = game().isMapWon ? 1 : 0;
        out.left = TargetsLeft();
        out.score = game().score;
        return out;
    }

    // The animals in the scene, the launched one and its copies included (they appear at the tap, so
    // after Fire).
    std::vector<Ref<Bird>> Animals() {
        std::vector<Ref<Bird>> out;
        for (Bird* bird : engine_.scene().FindObjectsOfType<Bird>()) out.emplace_back(bird);
        return out;
    }

    // One of them has not hit anything yet.
    static bool InFlight(const std::vector<Ref<Bird>>& animals) {
        for (const Ref<Bird>& bird : animals)
            if (bird && bird->isFlying && bird->transform().position().y > kBelowGround) return true;
        return false;
    }

    bool AnimalsLeft() {
        Crossbow* bow = game().crossbow.Get();
        return bow && (bow->currentAnimal || !bow->animalQueue.empty());
    }

    std::string Script(long endFrame) const {
        std::string out;
        long last = 0;
        for (const auto& s : steps_) {
            if (s.frame > last) out += "wait " + std::to_string(s.frame - last) + "\n";
            last = std::max(last, s.frame);
            if (s.kind == ScriptStep::Kind::Click) {
                out += std::string("click ") + kOfferClose + "\n";
                continue;
            }
            const char* verb = s.kind == ScriptStep::Kind::Down ? "down" : s.kind == ScriptStep::Kind::Up ? "up" : "move";
            out += std::string(verb) + " " + std::to_string(s.x) + " " + std::to_string(s.y) + "\n";
        }
        if (endFrame > last) out += "wait " + std::to_string(endFrame - last) + "\n";
        return out;
    }

private:
    struct Recorded {
        long frame;
        ScriptStep::Kind kind;
        int x, y;
    };
    Engine& engine_;
    AppLoop& loop_;
    ScriptHost& host_;
    std::vector<Recorded> steps_;
    ShotRecorder recorder_;
};

bool Better(const Outcome& a, const Outcome& b) {
    if (a.won != b.won) return a.won > b.won;
    if (a.left != b.left) return a.left < b.left;
    return a.score > b.score;
}

// Runs body in a forked copy of this process and returns what it wrote to the pipe: the copy plays on
// from this exact state and the original is untouched, a snapshot that costs one fork.
template <class Body>
std::string InCopy(Body body) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        WriteAll(fds[1], body());
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    if (pid > 0) {
        text = ReadAll(fds[0]);
        waitpid(pid, nullptr, 0);
    }
    close(fds[0]);
    return text;
}

// Plays the shot in a copy and judges it once what it set moving has come to rest (towers may still be
// falling when the next animal is ready), or after the longest a shot may take. No target left is a win.
Outcome TryInCopy(Play& play, const Shot& shot) {
    const std::string text = InCopy([&] {
        play.simulated = 0;
        play.Fire(shot);
        const std::vector<Ref<Bird>> animals = play.Animals();
        for (long i = 0, resting = 0; i < kShotFrames + kAfterShotFrames; ++i) {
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

bool HasSkill(Play& play) {
    Crossbow* bow = play.game().crossbow.Get();
    if (!bow || !bow->currentAnimal) return false;
    const Bird* bird = bow->currentAnimal->gameObject().GetComponent<Bird>();
    return bird && GameManager::HasActiveSkill(bird->typeBird);
}

// Stored state a replay must start from: past the first-run story, every animal already introduced.
void SeedSettings(const std::string& dir) {
    std::ofstream(dir + "/settings.json") << StartSettingsJson();
}

// What a line of play ended in; `searched` counts the shot choices it took, alternatives included.
struct Line {
    SolveResult result;
    int searched = 0;
};

std::string Encode(const Line& l) {
    const SolveResult& r = l.result;
    char head[160];
    std::snprintf(head, sizeof head, "%d %d %d %d %ld %ld %d %d\n", r.won ? 1 : 0, r.animalsUsed, r.score, r.stars,
                  r.frames, r.simulated, l.searched, r.left);
    return head + JoinPayload(r.script, r.shots);
}

Line Decode(const std::string& text) {
    Line l;
    const size_t eol = text.find('\n');
    int won = 0;
    if (eol == std::string::npos ||
        std::sscanf(text.substr(0, eol).c_str(), "%d %d %d %d %ld %ld %d %d", &won, &l.result.animalsUsed,
                    &l.result.score, &l.result.stars, &l.result.frames, &l.result.simulated, &l.searched,
                    &l.result.left) != 8)
        return {};
    l.result.won = won != 0;
    SplitPayload(text.substr(eol + 1), l.result.script, l.result.shots);
    return l;
}

class Search {
public:
    Search(Play& play, AppLoop& loop, int map, int animals, float angleStep)
        : play_(play), loop_(loop), map_(map), animals_(animals), angleStep_(angleStep) {}

    // Plays on from here. At each shot the candidates are ranked by what they leave behind; the best is
    // followed first, and when that line is lost the next best few are tried from the same snapshot,
    // deepest shot first, until the budget of shot choices is spent.
    Line Run(int budget) {
        Line line;
        while (!play_.game().isMapWon && play_.AnimalsLeft()) {
            if (!play_.Ready() && !play_.WaitReady(kShotFrames)) break;
            if (budget - line.searched <= 0) break;
            const std::vector<std::pair<Shot, Outcome>> ranked = Rank(line.result.simulated);
            ++line.searched;
            if (ranked.empty()) break;
            // With the last animal the ranking itself has tried every shot: nothing to come back to.
            std::vector<Shot> options{ranked.front().first};
            if (!ranked.front().second.won && !LastAnimal()) {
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
    bool LastAnimal() {
        Crossbow* bow = play_.game().crossbow.Get();
        return !bow || bow->animalQueue.empty();
    }

    // Every tap delay at every other angle step, then the steps in between around the best few.
    std::vector<std::pair<Shot, Outcome>> Rank(long& simulated) {
        const bool skill = HasSkill(play_);
        std::vector<std::pair<Shot, Outcome>> ranked;
        const auto tryShot = [&](const Shot& shot) {
            const Outcome out = TryInCopy(play_, shot);
            simulated += out.simulated;
            ranked.emplace_back(shot, out);
        };
        const auto sort = [&] {
            std::stable_sort(ranked.begin(), ranked.end(),
                             [](const auto& a, const auto& b) { return Better(a.second, b.second); });
        };
        for (float angle = kMinAngle; angle <= kMaxAngle; angle += 2 * angleStep_)
            for (int delay : kTapDelays)
                if (delay == 0 || skill) tryShot({angle, delay});
        sort();
        if (ranked.front().second.won) return ranked;
        std::vector<Shot> around;
        for (size_t i = 0; i < std::min<size_t>(kRefined, ranked.size()); ++i)
            for (float side : {-angleStep_, angleStep_}) {
                const Shot shot{ranked[i].first.angle + side, ranked[i].first.tapDelay};
                if (shot.angle >= kMinAngle && shot.angle <= kMaxAngle + angleStep_) around.push_back(shot);
            }
        for (const Shot& shot : around) {
            const bool seen = std::any_of(ranked.begin(), ranked.end(), [&](const auto& r) {
                return std::fabs(r.first.angle - shot.angle) < 0.01f && r.first.tapDelay == shot.tapDelay;
            });
            if (!seen) tryShot(shot);
        }
        sort();
        return ranked;
    }

    void Finish(SolveResult& r) {
        if (Crossbow* bow = play_.game().crossbow.Get())
            r.animalsUsed = animals_ - static_cast<int>(bow->animalQueue.size());
        if (play_.game().isMapWon) {
            r.won = true;
            for (long i = 0; i < kFinishFrames && play_.game().GetStar(map_) == 0; ++i) play_.Frame();
            r.score = play_.game().score;
            r.stars = play_.game().GetStar(map_);
        }
        r.left = play_.TargetsLeft();
        r.frames = loop_.frame();
        r.script = play_.Script(loop_.frame());
        r.shots = play_.Shots();
    }

    Play& play_;
    AppLoop& loop_;
    int map_;
    int animals_;
    float angleStep_;
};

}  // namespace

const char* StartSettingsJson() {
    return "{\"KEY_FIRST_TIME_PLAY\": 1, \"SEEN_TYPE_BIRDMonkey\": 0, \"SEEN_TYPE_BIRDHog\": 0, "
           "\"SEEN_TYPE_BIRDRabbit\": 0, \"SEEN_TYPE_BIRDBoom\": 0, \"SEEN_TYPE_BIRDBigboi\": 0, "
           "\"SEEN_TYPE_BIRDGorillaaa\": 0, \"SEEN_TYPE_BIRDSlothhh\": 0, \"SEEN_TYPE_BIRDPanda\": 0, "
           "\"SEEN_TYPE_BIRDPandaver2\": 0}\n";
}

SolveResult SolveMap(int map, bool hard, const std::string& dataDir, const std::string& replay, float angleStep) {
    SolveResult result;
    result.map = map;
    result.hard = hard;
    SeedSettings(dataDir);
    Settings::SetCurrent(Settings::Open(dataDir));
    InstallLocalServices(dataDir, false);
    Fonts fonts;
    InstallTextMeasurer(fonts);
    AppOptions options;
    options.map = map;
    options.hardMode = hard;
    options.headless = true;
    options.dataDir = dataDir;
    const bool shotList = IsShotListFile(replay);
    options.scriptFile = shotList ? std::string() : replay;
    Engine engine;
    engine.SetPointerModule(std::make_unique<EventSystem>());
    SdkBootstrap::Start("");
    AppLoop loop(engine, options);
    std::string error;
    if (!loop.LoadScript(error)) return result;
    HeadlessFrontEnd front(engine, loop, options, fonts);
    if (!GameStart(engine, options)) return result;
    SdkBootstrap::OnFirstSceneLoaded();
    if (shotList) {
        result = ReplayShotList(loop, front, map, hard, replay);
        SdkBootstrap::Shutdown();
        return result;
    }
    if (!replay.empty()) {
        // Checks a script the way zorbel plays it: the front end's loop alone, to the script's end, and
        // writes down its shots.
        ShotRecorder recorder;
        for (bool more = true; more;) {
            more = loop.Tick(front, kStep);
            recorder.AfterFrame();
        }
        result.won = GameManager::Instance()->GetStar(map) > 0;
        if (GameManager::Instance()->mapController) {
            result.animalsGiven = static_cast<int>(GameManager::Instance()->mapController->animals.size());
        }
        result.stars = GameManager::Instance()->GetStar(map);
        result.score = GameManager::Instance()->score;
        result.frames = loop.frame();
        if (result.won) result.shots = recorder.list().Text();
        SdkBootstrap::Shutdown();
        return result;
    }

    Play play(engine, loop, front);
    if (play.WaitReady(40 * 60)) {
        if (play.game().mapController) result.animalsGiven = static_cast<int>(play.game().mapController->animals.size());
        Search search(play, loop, map, result.animalsGiven, angleStep);
        const Line line = search.Run(kBudgetPerAnimal * std::max(1, result.animalsGiven));
        const int given = result.animalsGiven;
        result = line.result;
        result.map = map;
        result.hard = hard;
        result.animalsGiven = given;
        result.searched = line.searched;
        result.left = line.result.left;
    }
    result.simulated += play.simulated;
    SdkBootstrap::Shutdown();
    return result;
}
