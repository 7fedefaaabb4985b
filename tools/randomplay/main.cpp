// randomplay [--seed S] [--per-band N] [--jobs J] [--normal | --hard] [--frames F] [MAP...]
// A careless player on the game's headless front end: it closes what opens over the launcher, fires each
// animal at a random angle, taps for the skill at a random moment or not at all, and presses the
// fast-forward button when it comes. Each map must reach a win, continue or lose screen within F frames
// (default 5 game minutes); a map that does not is a map that can leave a player stuck.
//
// Without MAP arguments it plays N maps (default 20) of every band of 30 maps (the background themes:
// 1-30, 31-60, ..., 211-215, all of a band shorter than N) and the five practice maps, chosen by the seed.
// One worker process per map, J at a time. Prints a line per map; exit status 1 when any stays undecided.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "AppComponents.h"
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
#include "platform/Log.h"
#include "platform/PlatformComponents.h"
#include "platform/Settings.h"
#include "powerups/offers/ClaimPowerupPanel.h"
#include "render/Fonts.h"
#include "render/TextLook.h"
#include "sdk/analytics/SdkBootstrap.h"
#include "shell/GameComponents.h"

namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kBand = 30;
constexpr int kLastMap = 215;
// Where the finger aims and taps, in reference pixels: clear of the HUD along the top and bottom.
constexpr int kFingerX = 1100, kFingerY = 605;
constexpr int kTapX = 1300, kTapY = 820;
// A won practice map ends on the level list instead of the win screen.
constexpr const char* kEndScreens[] = {"Canvas/WinPanel", "Canvas/ContinuePanel", "Canvas/ContinuePanelVer2",
                                       "Canvas/LosePanel", "Canvas/SelectLevelPanel"};

struct Options {
    unsigned seed = 1;
    int perBand = 20;
    int jobs = 2;
    bool normal = true, hard = false;
    long frames = 5 * 60 * 60;
    std::vector<int> maps;
};

// Past the first-run story, every animal already introduced: the player meets the maps, not the lessons.
void SeedSettings(const std::string& dir) {
    std::ofstream out(dir + "/settings.json");
    out << "{\"KEY_FIRST_TIME_PLAY\": 1";
    for (const char* animal : {"Monkey", "Hog", "Rabbit", "Boom", "Bigboi", "Gorillaaa", "Slothhh", "Panda", "Pandaver2"})
        out << ", \"SEEN_TYPE_BIRD" << animal << "\": 0";
    out << "}\n";
}

class RandomPlayer {
public:
    RandomPlayer(Engine& engine, AppLoop& loop, ScriptHost& host, unsigned seed)
        : engine_(engine), loop_(loop), host_(host), rng_(seed) {}

    // The end screen reached.
    std::string screen;

    // Plays until an end screen opens; the frame it opened on, or -1 after maxFrames.
    long Play(long maxFrames) {
        for (long f = 0; f < maxFrames; ++f) {
            if (const char* end = EndScreenOpen()) {
                screen = end + std::string_view("Canvas/").size();
                return f;
            }
            if (pending_.empty()) Decide();
            while (!pending_.empty() && pending_.front().first <= f) {
                Apply(pending_.front().second);
                pending_.pop_front();
            }
            loop_.Tick(host_, kStep);
            frame_ = f + 1;
        }
        return -1;
    }

private:
    bool Open(const char* path) const {
        GameObject* object = engine_.scene().Find(path);
        return object && object->activeInHierarchy();
    }
    const char* EndScreenOpen() const {
        for (const char* p : kEndScreens)
            if (Open(p)) return p;
        return nullptr;
    }
    void Later(long frames, ScriptStep step) { pending_.emplace_back(frame_ + frames, std::move(step)); }
    void ClickLater(long frames, const char* path) {
        ScriptStep step;
        step.kind = ScriptStep::Kind::Click;
        step.text = path;
        Later(frames, step);
    }
    void PointerLater(long frames, ScriptStep::Kind kind, int x, int y) {
        ScriptStep step;
        step.kind = kind;
        step.x = static_cast<float>(x);
        step.y = static_cast<float>(y);
        Later(frames, step);
    }
    void Apply(const ScriptStep& step) {
        ScriptPlayer player({step});
        player.BeforeFrame(engine_, host_);
    }
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // What a careless player does next, given what is on the screen.
    void Decide() {
        GameManager* game = GameManager::Instance();
        if (!game) return;
        if (Open("Canvas/ClaimPowerupPanel")) {
            const auto* offer = engine_.scene().Find("Canvas/ClaimPowerupPanel")->GetComponent<ClaimPowerupPanel>();
            if (offer && offer->canClose) ClickLater(Uniform(1, 30), "Canvas/ClaimPowerupPanel/closeButton");
            return;
        }
        if (Open("Canvas/TutorialPanel")) {
            // It can be closed once its hint shows; a press before that does nothing.
            ClickLater(Uniform(30, 120), "Canvas/TutorialPanel/window/closeButton");
            return;
        }
        if (GameObject* dark = engine_.scene().Find("Canvas/TutorialBlackPanel"); dark && dark->activeInHierarchy()) {
            // The hand points at the lifted button, the dark layer's first child: the player presses it.
            if (dark->transform().childCount() > 0) {
                lifted_ = "Canvas/TutorialBlackPanel/" + dark->transform().GetChild(0)->gameObject().name();
                ClickLater(Uniform(10, 60), lifted_.c_str());
            }
            return;
        }
        if (Open("Canvas/GamePlayPanel/fastForwardButton")) {
            ClickLater(Uniform(1, 60), "Canvas/GamePlayPanel/fastForwardButton");
            return;
        }
        Crossbow* bow = game->crossbow.Get();
        if (!bow || !bow->currentAnimal || !game->isGameplayInput || game->isMapWon || game->isChoosingAnimal ||
            game->isOverlayOpen)
            return;
        const Bird* last = bow->lastLaunched.Get();
        if (last && last->canSkillAfterCollision && last->canUseSkill) {
            // The last animal waits for its tap: now or a little later.
            PointerLater(Uniform(0, 90), ScriptStep::Kind::Down, kTapX, kTapY);
            PointerLater(0, ScriptStep::Kind::Up, kTapX, kTapY);
            return;
        }
        // A drag from the finger's rest to a random height turns the barrel anywhere in its range.
        const long start = Uniform(1, 40);
        const int to = Uniform(150, 1000);
        PointerLater(start, ScriptStep::Kind::Down, kFingerX, kFingerY);
        PointerLater(start + 1, ScriptStep::Kind::Move, kFingerX, (kFingerY + to) / 2);
        PointerLater(start + 2, ScriptStep::Kind::Move, kFingerX, to);
        PointerLater(start + 3, ScriptStep::Kind::Up, kFingerX, to);
        if (Uniform(0, 2) > 0) {
            const long tap = start + 3 + Uniform(10, 80);
            PointerLater(tap, ScriptStep::Kind::Down, kTapX, kTapY);
            PointerLater(tap + 1, ScriptStep::Kind::Up, kTapX, kTapY);
        }
        // Then a breath before looking again.
        PointerLater(start + 100, ScriptStep::Kind::Move, kTapX, kTapY);
    }

    Engine& engine_;
    AppLoop& loop_;
    ScriptHost& host_;
    std::mt19937 rng_;
    long frame_ = 0;
    std::deque<std::pair<long, ScriptStep>> pending_;
    std::string lifted_;
};

// One map in this process; the frame its end screen (named in `screen`) opened on, or -1.
long PlayMap(int map, bool hard, const std::string& dataDir, unsigned seed, long maxFrames, std::string& screen) {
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
    Engine engine;
    engine.SetPointerModule(std::make_unique<EventSystem>());
    SdkBootstrap::Start("");
    AppLoop loop(engine, options);
    HeadlessFrontEnd front(engine, loop, options, fonts);
    if (!GameStart(engine, options)) return -1;
    SdkBootstrap::OnFirstSceneLoaded();
    RandomPlayer player(engine, loop, front, seed);
    const long frame = player.Play(maxFrames);
    screen = player.screen;
    SdkBootstrap::Shutdown();
    return frame;
}

std::vector<int> ChooseMaps(const Options& o) {
    if (!o.maps.empty()) return o.maps;
    std::mt19937 rng(o.seed);
    std::vector<int> maps{-1, -2, -3, -4, -5};
    for (int first = 1; first <= kLastMap; first += kBand) {
        std::vector<int> band;
        for (int m = first; m < first + kBand && m <= kLastMap; ++m) band.push_back(m);
        std::shuffle(band.begin(), band.end(), rng);
        band.resize(std::min<size_t>(band.size(), static_cast<size_t>(o.perBand)));
        std::sort(band.begin(), band.end());
        maps.insert(maps.end(), band.begin(), band.end());
    }
    return maps;
}

const char* RandomplayUsage() {
    return "usage: randomplay [--seed S] [--per-band N] [--jobs J] [--normal | --hard | --both] [--frames F] [MAP...]\n"
           "Plays each map headless as a careless player (random aim, random or no skill taps, fast-forward\n"
           "when offered) and checks that it reaches a win, continue or lose screen within F frames.\n"
           "Without MAPs: N maps (default 20) of every band of 30 maps, chosen by the seed, and the practice\n"
           "maps -1..-5. Exit status 1 when any map stays undecided, 2 for a bad command line.\n"
           "  --seed S      seed of the map choice and of the player's draws (default 1)\n"
           "  --per-band N  maps of each band (default 20)\n"
           "  --jobs J      worker processes at a time (default 2)\n"
           "  --normal, --hard, --both  the modes played (default Normal)\n"
           "  --frames F    frames a map may take (default 18000, five game minutes)\n"
           "  --help        this text\n";
}

// False with the reason written for a bad command line; `help` set for --help.
bool ParseArgs(int argc, char** argv, Options& o, bool& help) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool value = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            help = true;
            return true;
        }
        if (a == "--seed" && value) o.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--per-band" && value) o.perBand = std::max(1, std::atoi(argv[++i]));
        else if (a == "--jobs" && value) o.jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--frames" && value) o.frames = std::max(1L, std::atol(argv[++i]));
        else if (a == "--normal") o.normal = true, o.hard = false;
        else if (a == "--hard") o.normal = false, o.hard = true;
        else if (a == "--both") o.normal = o.hard = true;
        else {
            char* end = nullptr;
            const long n = std::strtol(a.c_str(), &end, 10);
            if (a.empty() || !end || *end) {
                std::fprintf(stderr, "randomplay: unknown argument '%s'\n%s", a.c_str(), RandomplayUsage());
                return false;
            }
            o.maps.push_back(static_cast<int>(n));
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    bool help = false;
    if (!ParseArgs(argc, argv, o, help)) return 2;
    if (help) {
        std::fputs(RandomplayUsage(), stdout);
        return 0;
    }
    if (!std::getenv("RANDOMPLAY_LOG")) Log::SetSink([](Log::Level, const std::string&) {});
    RegisterPlatformComponents();
    RegisterGameComponents();
    RegisterAppComponents();

    struct Job {
        int map;
        bool hard;
    };
    std::vector<Job> queue;
    for (int m : ChooseMaps(o)) {
        if (o.normal) queue.push_back({m, false});
        // Practice maps have one mode.
        if (o.hard && m > 0) queue.push_back({m, true});
    }
    const std::string tmpRoot =
        (std::filesystem::temp_directory_path() / ("zorbel-randomplay-" + std::to_string(getpid()))).string();
    std::map<pid_t, Job> running;
    size_t next = 0;
    int undecided = 0;
    while (next < queue.size() || !running.empty()) {
        while (next < queue.size() && static_cast<int>(running.size()) < o.jobs) {
            const Job job = queue[next++];
            std::fflush(stdout);
            const pid_t pid = fork();
            if (pid == 0) {
                const std::string dir = tmpRoot + "/" + std::to_string(job.map) + (job.hard ? "-hard" : "-normal");
                std::filesystem::create_directories(dir);
                const unsigned seed = o.seed * 1000003u + static_cast<unsigned>(job.map + 10) * 2u + (job.hard ? 1u : 0u);
                std::string screen;
                const long frame = PlayMap(job.map, job.hard, dir, seed, o.frames, screen);
                std::printf("map %d %s: %s\n", job.map, job.hard ? "hard" : "normal",
                            frame >= 0 ? (screen + " after " + std::to_string(frame / 60) + " game s").c_str()
                                       : "UNDECIDED (no win, continue or lose screen)");
                std::fflush(stdout);
                _exit(frame >= 0 ? 0 : 1);
            }
            if (pid < 0) return 1;
            running[pid] = job;
        }
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        if (done <= 0) break;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++undecided;
            if (!WIFEXITED(status)) std::printf("map %d: the worker died (signal %d)\n", running[done].map, WTERMSIG(status));
        }
        running.erase(done);
    }
    std::error_code ec;
    std::filesystem::remove_all(tmpRoot, ec);
    std::printf("randomplay: %zu map-modes, %d undecided (seed %u)\n", queue.size(), undecided, o.seed);
    return undecided > 0 ? 1 : 0;
}
