#include "Solver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include "AppLoop.h"
#include "AppOptions.h"
#include "GameStart.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "animals/Bird.h"
#include "core/GameManager.h"
#include "headless/HeadlessFrontEnd.h"
#include "launcher/Crossbow.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/LocalServices.h"
#include "platform/Settings.h"
#include "render/Fonts.h"
#include "render/TextLook.h"
#include "sdk/analytics/SdkBootstrap.h"
#include "world/Enemy.h"
#include "world/Friend.h"
#include "world/MapController.h"

namespace {

constexpr float kStep = 1.0f / 60;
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
        ++simulated;
    }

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

    bool WaitReady(long maxFrames) {
        long steady = 0;
        for (long i = 0; i < maxFrames; ++i) {
            if (game().isMapWon) return false;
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
        for (auto& e : map->enemies)
            if (e && !e->IsDestroyed()) ++left;
        for (auto& f : map->friends)
            if (f && !f->IsDestroyed()) ++left;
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
};

bool Better(const Outcome& a, const Outcome& b) {
    if (a.won != b.won) return a.won > b.won;
    if (a.left != b.left) return a.left < b.left;
    return a.score > b.score;
}

// Tries the shot in a forked copy of this process: the copy plays it and reports, the original is untouched.
Outcome TryInCopy(Play& play, const Shot& shot) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        play.simulated = 0;
        play.Fire(shot);
        play.Settle();
        // Judge the shot once what it set moving has come down: towers fall after the next animal is ready.
        for (long i = 0; i < kAfterShotFrames && !play.game().isMapWon; ++i) play.Frame();
        Outcome out;
        out.won = play.game().isMapWon ? 1 : 0;
        out.left = play.TargetsLeft();
        out.score = play.game().score;
        out.simulated = play.simulated;
        [[maybe_unused]] ssize_t n = write(fds[1], &out, sizeof out);
        _exit(0);
    }
    close(fds[1]);
    Outcome out;
    out.left = 1 << 20;
    if (pid > 0) {
        Outcome got;
        if (read(fds[0], &got, sizeof got) == static_cast<ssize_t>(sizeof got)) out = got;
        waitpid(pid, nullptr, 0);
    }
    close(fds[0]);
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
    options.scriptFile = replay;
    Engine engine;
    engine.SetPointerModule(std::make_unique<EventSystem>());
    SdkBootstrap::Start("");
    AppLoop loop(engine, options);
    std::string error;
    if (!loop.LoadScript(error)) return result;
    HeadlessFrontEnd front(engine, loop, options, fonts);
    if (!GameStart(engine, options)) return result;
    SdkBootstrap::OnFirstSceneLoaded();
    if (!replay.empty()) {
        // Checks a script the way zorbel plays it: the front end's loop alone, to the script's end.
        while (loop.Tick(front, kStep)) {
        }
        result.won = GameManager::Instance()->GetStar(map) > 0;
        if (GameManager::Instance()->mapController) {
            result.animalsGiven = static_cast<int>(GameManager::Instance()->mapController->animals.size());
        }
        result.stars = GameManager::Instance()->GetStar(map);
        result.score = GameManager::Instance()->score;
        result.frames = loop.frame();
        SdkBootstrap::Shutdown();
        return result;
    }

    Play play(engine, loop, front);
    if (play.WaitReady(40 * 60)) {
        if (play.game().mapController) result.animalsGiven = static_cast<int>(play.game().mapController->animals.size());
        long simulated = 0;
        while (!play.game().isMapWon && play.AnimalsLeft()) {
            if (!play.Ready() && !play.WaitReady(kShotFrames)) break;
            const bool skill = HasSkill(play);
            Shot best{};
            Outcome bestOut;
            bestOut.left = 1 << 20;
            bool any = false;
            for (float angle = kMinAngle; angle <= kMaxAngle; angle += angleStep)
                for (int delay : kTapDelays) {
                    if (delay > 0 && !skill) continue;
                    const Shot shot{angle, delay};
                    const Outcome out = TryInCopy(play, shot);
                    simulated += out.simulated;
                    if (!any || Better(out, bestOut)) {
                        best = shot;
                        bestOut = out;
                        any = true;
                    }
                }
            if (!any) break;
            play.Fire(best);
            play.Settle();
        }
        result.simulated = simulated;
    }
    if (Crossbow* bow = play.game().crossbow.Get())
        result.animalsUsed = result.animalsGiven - static_cast<int>(bow->animalQueue.size());
    if (play.game().isMapWon) {
        result.won = true;
        for (long i = 0; i < kFinishFrames && play.game().GetStar(map) == 0; ++i) play.Frame();
        result.score = play.game().score;
        result.stars = play.game().GetStar(map);
    }
    result.frames = loop.frame();
    result.simulated += play.simulated;
    result.script = play.Script(loop.frame());
    SdkBootstrap::Shutdown();
    return result;
}
