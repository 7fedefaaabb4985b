// validate [MAP...]: loads every map (default: the practice maps -5..-1 and maps 1..215) through the game's
// own loader and map flow and reports every broken level rule; exit status 1 when any map fails.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "MapCheck.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlatformComponents.h"
#include "platform/Settings.h"
#include "shell/GameComponents.h"
#include "shell/LoadingPanel.h"
#include "shell/ShellStart.h"

namespace {

constexpr const char* kUsage =
    "usage: validate [MAP...]\n"
    "Loads each map (default: the practice maps -5..-1 and maps 1..215) through the game's loader and\n"
    "reports every broken level rule, the stability check included (the checkpoint left untouched for\n"
    "10 s once ready moves no piece more than 0.05 units and hurts no enemy or friend).\n"
    "Exit status 1 when any map fails, 2 on bad usage.\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> maps;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        char* end = nullptr;
        const long n = std::strtol(argv[i], &end, 10);
        if (!end || *end) {
            std::fprintf(stderr, "validate: '%s' is not a map number\n%s", argv[i], kUsage);
            return 2;
        }
        maps.push_back(static_cast<int>(n));
    }
    if (maps.empty()) {
        for (int n = -5; n <= -1; ++n) maps.push_back(n);
        for (int n = 1; n <= 215; ++n) maps.push_back(n);
    }
    Log::SetSink([](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) std::fprintf(stderr, "  log: %s\n", line.c_str());
    });
    RegisterPlatformComponents();
    RegisterGameComponents();
    Engine engine;
    // Past the first run, so the boot goes home and maps load as from a level button.
    Settings::Current().SetInt(LoadingPanel::kFirstTimePlayKey, 1);
    if (!StartShell()) {
        std::fprintf(stderr, "validate: the game's managers did not start\n");
        return 1;
    }
    engine.Frame(1.0f / 60);
    MapCheck check(engine);
    int failed = 0;
    for (int map : maps) {
        const std::vector<std::string> problems = check.Run(map);
        if (problems.empty()) continue;
        ++failed;
        for (const std::string& p : problems) std::printf("map %d: %s\n", map, p.c_str());
    }
    std::printf("validate: %zu maps, %d failed\n", maps.size(), failed);
    return failed ? 1 : 0;
}
