// solve [--jobs J] [--normal | --hard] [--report FILE] [--solutions DIR] [--replay FILE|DIR]
//       [--write-shots DIR] [--angle-step DEG] [MAP...]
// Plays each map (default 1..215) in Normal and Hard through the game's headless front end, one worker
// process per map and mode, J at a time. Prints one line per map and mode; with --report writes the CSV
// report, with --solutions the winning scripts (N-normal.txt, N-hard.txt) and their shot lists
// (N-normal.shots, ...); --replay plays given scripts or shot lists (one file, or a directory of
// N-mode.txt and N-mode.shots) instead of searching, --write-shots the shot lists of the replayed
// scripts that won. Exit status 1 when any is lost.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Pipe.h"
#include "ShotRecorder.h"
#include "Solver.h"
#include "platform/Log.h"
#include "platform/PlatformComponents.h"
#include "shell/GameComponents.h"
#include "AppComponents.h"

namespace {

struct Job {
    int map;
    bool hard;
    std::string file;  // the script or shot list replayed; empty for a search
};

std::string ModeName(bool hard) { return hard ? "hard" : "normal"; }

// The worker's answer: a header line of numbers, then the script.
std::string Encode(const SolveResult& r) {
    return std::to_string(r.won) + " " + std::to_string(r.animalsUsed) + " " + std::to_string(r.animalsGiven) + " " +
           std::to_string(r.score) + " " + std::to_string(r.stars) + " " + std::to_string(r.frames) + " " +
           std::to_string(r.simulated) + " " + std::to_string(r.searched) + " " + std::to_string(r.left) + "\n" +
           JoinPayload(r.script, r.shots);
}

bool Decode(const std::string& text, SolveResult& r) {
    const size_t eol = text.find('\n');
    if (eol == std::string::npos) return false;
    int won = 0;
    if (std::sscanf(text.substr(0, eol).c_str(), "%d %d %d %d %d %ld %ld %d %d", &won, &r.animalsUsed, &r.animalsGiven,
                    &r.score, &r.stars, &r.frames, &r.simulated, &r.searched, &r.left) != 9)
        return false;
    r.won = won != 0;
    SplitPayload(text.substr(eol + 1), r.script, r.shots);
    return true;
}

struct Running {
    Job job;
    int fd;
    std::string text;
};

}  // namespace

int main(int argc, char** argv) {
    int jobs = 2;
    bool normal = true, hard = true;
    std::string report, solutions, replay, writeShots;
    float angleStep = 3;
    std::vector<int> maps;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--jobs" && i + 1 < argc) jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--normal") hard = false;
        else if (a == "--hard") normal = false;
        else if (a == "--report" && i + 1 < argc) report = argv[++i];
        else if (a == "--solutions" && i + 1 < argc) solutions = argv[++i];
        else if (a == "--replay" && i + 1 < argc) replay = argv[++i];
        else if (a == "--write-shots" && i + 1 < argc) writeShots = argv[++i];
        else if (a == "--angle-step" && i + 1 < argc) angleStep = std::max(0.25f, static_cast<float>(std::atof(argv[++i])));
        else {
            char* end = nullptr;
            const long n = std::strtol(a.c_str(), &end, 10);
            if (!end || *end) {
                std::fprintf(stderr, "solve: unknown argument '%s'\n", a.c_str());
                return 2;
            }
            maps.push_back(static_cast<int>(n));
        }
    }
    if (maps.empty())
        for (int n = 1; n <= 215; ++n) maps.push_back(n);
    std::vector<Job> queue;
    // A replay directory holds a script and a shot list per map and mode, named as --solutions writes
    // them; each found is replayed (a map-mode with neither is lost).
    const auto add = [&](int m, bool h) {
        if (replay.empty() || !std::filesystem::is_directory(replay)) return queue.push_back({m, h, replay});
        const std::string base = replay + "/" + std::to_string(m) + "-" + ModeName(h);
        const bool script = std::filesystem::exists(base + ".txt"), shots = std::filesystem::exists(base + ".shots");
        if (script || !shots) queue.push_back({m, h, base + ".txt"});
        if (shots) queue.push_back({m, h, base + ".shots"});
    };
    for (int m : maps) {
        if (normal) add(m, false);
        if (hard) add(m, true);
    }
    // The game's log lines only with SOLVE_LOG set: the search runs every shot many times over.
    if (!std::getenv("SOLVE_LOG")) Log::SetSink([](Log::Level, const std::string&) {});
    RegisterPlatformComponents();
    RegisterGameComponents();
    RegisterAppComponents();

    const auto t0 = std::chrono::steady_clock::now();
    std::map<std::pair<int, bool>, SolveResult> results, shotResults;
    std::vector<Running> running;
    size_t next = 0;
    const std::string tmpRoot = (std::filesystem::temp_directory_path() / ("zorbel-solve-" + std::to_string(getpid()))).string();
    while (next < queue.size() || !running.empty()) {
        while (next < queue.size() && static_cast<int>(running.size()) < jobs) {
            const Job job = queue[next++];
            int fds[2];
            if (pipe(fds) != 0) return 1;
            const pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                const std::string dir = tmpRoot + "/" + std::to_string(job.map) + "-" + ModeName(job.hard);
                std::filesystem::create_directories(dir);
                const std::string text = (!job.file.empty() && !std::filesystem::exists(job.file))
                                             ? Encode(SolveResult{})
                                             : Encode(SolveMap(job.map, job.hard, dir, job.file, angleStep));
                WriteAll(fds[1], text);
                _exit(0);
            }
            close(fds[1]);
            running.push_back({job, fds[0], {}});
        }
        // Drain the first worker to the end; the others keep working meanwhile.
        Running r = running.front();
        running.erase(running.begin());
        r.text = ReadAll(r.fd);
        close(r.fd);
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        SolveResult res;
        res.map = r.job.map;
        res.hard = r.job.hard;
        if (!Decode(r.text, res)) res.won = false;
        const std::string outcome = res.won ? "won" : "LOST with " + std::to_string(res.left) + " left";
        const bool shotList = IsShotListFile(r.job.file);
        std::printf("map %d %s%s: %s, animals %d/%d, score %d, stars %d, shots searched %d, %.0f game s\n", res.map,
                    ModeName(res.hard).c_str(), shotList ? " (shot list)" : "", outcome.c_str(), res.animalsUsed,
                    res.animalsGiven, res.score, res.stars, res.searched, res.simulated / 60.0);
        std::fflush(stdout);
        (shotList ? shotResults : results)[{res.map, res.hard}] = res;
    }
    std::filesystem::remove_all(tmpRoot);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    int lost = 0;
    long simulated = 0;
    for (auto* set : {&results, &shotResults})
        for (auto& [key, r] : *set) {
            lost += r.won ? 0 : 1;
            simulated += r.simulated;
        }
    if (!report.empty()) {
        std::ofstream out(report);
        out << "map,mode,won,animals_used,animals_given,score,stars,frames\n";
        for (auto& [key, r] : results)
            out << r.map << "," << ModeName(r.hard) << "," << (r.won ? 1 : 0) << "," << r.animalsUsed << ","
                << r.animalsGiven << "," << r.score << "," << r.stars << "," << r.frames << "\n";
    }
    if (!solutions.empty()) {
        std::filesystem::create_directories(solutions);
        for (auto& [key, r] : results) {
            if (!r.won) continue;
            std::ofstream out(solutions + "/" + std::to_string(r.map) + "-" + ModeName(r.hard) + ".txt");
            out << "# zorbel --map " << r.map << (r.hard ? " --mode hard" : "")
                << " --headless --script FILE, data dir seeded with levels/solutions/settings.json\n"
                << "# won with " << r.animalsUsed << " of " << r.animalsGiven << " animals, score " << r.score
                << ", " << r.stars << " stars\n"
                << r.script;
        }
    }
    // The shot list of every won line beside its script, or where --write-shots says.
    const std::string shotsDir = !writeShots.empty() ? writeShots : replay.empty() ? solutions : "";
    if (!shotsDir.empty()) {
        std::filesystem::create_directories(shotsDir);
        for (auto& [key, r] : results) {
            if (!r.won || r.shots.empty()) continue;
            std::ofstream(shotsDir + "/" + std::to_string(r.map) + "-" + ModeName(r.hard) + ".shots")
                << "# map " << r.map << " " << ModeName(r.hard) << ": the winning line as shots; solve --replay FILE checks it\n"
                << r.shots;
        }
    }
    std::printf("solve: %zu map-modes, %d lost, %.1f s wall, %.0f game s simulated (%.0f game s per wall s)\n",
                results.size() + shotResults.size(), lost, wall, simulated / 60.0, simulated / 60.0 / std::max(wall, 1e-3));
    return lost ? 1 : 0;
}
