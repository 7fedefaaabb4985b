// Memory over a long headless session: map 1 won again and again in one process, each time started from
// the win screen's replay button and played with the committed winning script's shots, through the very
// loop and front end zorbel runs headless (sounds go to the recording audio back end). Counters:
// rss_mb_after_10 and rss_mb_after_150 (resident memory after that many replays), rss_growth_mb (their
// difference, the figure that must stay under 3 MB), heap_mb_after_10 / heap_mb_after_150 (bytes the
// allocator has handed out and not taken back) and replays_won.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "AppComponents.h"
#include "AppLoop.h"
#include "AppOptions.h"
#include "GameStart.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/LocalServices.h"
#include "platform/Log.h"
#include "platform/PlatformComponents.h"
#include "platform/Settings.h"
#include "render/Fonts.h"
#include "render/TextLook.h"
#include "sdk/analytics/SdkBootstrap.h"
#include "shell/GameComponents.h"

namespace {
constexpr int kMap = 1;
constexpr int kReplays = 150;
constexpr int kEarly = 10;
constexpr const char* kReplayButton = "Canvas/WinPanel/window/buttonsGroup/replayButton";

double ResidentMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double HeapMb() {
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs one scripted stretch through the headless loop, as zorbel --script does.
bool RunScript(Engine& engine, const AppOptions& options, Fonts& fonts, std::string& error) {
    AppLoop loop(engine, options);
    if (!loop.LoadScript(error)) return false;
    HeadlessFrontEnd front(engine, loop, options, fonts);
    while (loop.Tick(front, 1.0f / 60.0f)) {
    }
    if (!loop.errors().empty()) error = loop.errors().front();
    return loop.errors().empty();
}

void BM_ReplayMemory(benchmark::State& state) {
    const std::string source = ZORBEL_SOURCE_DIR;
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("zorbel-replay-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(source + "/levels/solutions/settings.json", dir + "/settings.json",
                               std::filesystem::copy_options::overwrite_existing);
    Log::SetSink([](Log::Level, const std::string&) {});
    RegisterPlatformComponents();
    RegisterGameComponents();
    RegisterAppComponents();
    Settings::SetCurrent(Settings::Open(dir));
    InstallLocalServices(dir, false);
    Fonts fonts;
    InstallTextMeasurer(fonts);
    AppOptions options;
    options.map = kMap;
    options.headless = true;
    options.dataDir = dir;

    double early = 0, late = 0, heapEarly = 0, heapLate = 0;
    int won = 0;
    for (auto _ : state) {
        Engine engine;
        engine.SetPointerModule(std::make_unique<EventSystem>());
        SdkBootstrap::Start("");
        bool ready = false;
        GameObject& listener = engine.scene().CreateObject("replayListener");
        engine.scene().DontDestroyOnLoad(listener);
        GameEvents::Get()
            .onCheckpointReady.Subscribe([&ready](const CheckpointReady&) { ready = true; })
            .AddTo(listener);
        // Frames until the test holds, at most a minute of them.
        const auto waitFor = [&engine](const auto& test, long& frames) {
            for (frames = 0; !test() && frames < 60 * 60; ++frames) engine.Frame(1.0f / 60.0f);
            return test();
        };
        const auto isReady = [&ready] { return ready; };
        const auto replayShown = [&engine] {
            GameObject* button = engine.scene().Find(kReplayButton);
            return button && button->activeInHierarchy();
        };
        if (!GameStart(engine, options)) {
            state.SkipWithError("the game did not start");
            return;
        }
        SdkBootstrap::OnFirstSceneLoaded();
        long readyAt = 0;
        if (!waitFor(isReady, readyAt)) {
            state.SkipWithError("map 1 did not get ready");
            return;
        }
        // The winning script counts from the start of the run: the same shots, counted from the moment
        // the map is ready, replay it from any start.
        std::string shots = ReadText(source + "/levels/solutions/" + std::to_string(kMap) + "-normal.txt");
        const size_t wait = shots.find("wait ");
        const long firstWait = std::stol(shots.substr(wait + 5));
        shots.replace(wait, shots.find('\n', wait) - wait, "wait " + std::to_string(firstWait - readyAt));
        AppOptions shotOptions = options;
        shotOptions.scriptFile = dir + "/shots.txt";
        std::ofstream(shotOptions.scriptFile) << shots;
        AppOptions replayOptions = options;
        replayOptions.scriptFile = dir + "/replay.txt";
        std::ofstream(replayOptions.scriptFile) << "click " << kReplayButton << "\nwait 1\n";

        std::string error;
        for (int replay = 1; replay <= kReplays; ++replay) {
            if (replay > 1) {
                // The player's replay: the win screen's button, then the map's loading.
                long frames = 0;
                if (!waitFor(replayShown, frames)) error = "the win screen's replay button did not show";
                ready = false;
                if (!error.empty() || !RunScript(engine, replayOptions, fonts, error) ||
                    !waitFor(isReady, frames)) {
                    state.SkipWithError(("replay " + std::to_string(replay) + ": " + error).c_str());
                    return;
                }
            }
            if (!RunScript(engine, shotOptions, fonts, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            if (GameManager* game = GameManager::Instance(); game && game->isMapWon) ++won;
            if (replay == kEarly) {
                early = ResidentMb();
                heapEarly = HeapMb();
            }
        }
        late = ResidentMb();
        heapLate = HeapMb();
        SdkBootstrap::Shutdown();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    state.counters["rss_mb_after_10"] = early;
    state.counters["rss_mb_after_150"] = late;
    state.counters["rss_growth_mb"] = late - early;
    state.counters["heap_mb_after_10"] = heapEarly;
    state.counters["heap_mb_after_150"] = heapLate;
    state.counters["replays_won"] = won;
}
BENCHMARK(BM_ReplayMemory)->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace

BENCHMARK_MAIN();
