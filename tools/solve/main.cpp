// solve [--jobs J] [--normal | --hard] [--report FILE] [--solutions DIR] [--replay FILE|DIR]
//       [--write-shots DIR] [--angle-step DEG] [--full-copies] [--noise [--trials N] [--aim-sigma DEG]
//       [--tap-sigma S] [--seed K] [--near-line]] [MAP...]
// Plays each map (default 1..215) in Normal and Hard through the game's headless front end, one worker
// process per map and mode, J at a time. Prints one line per map and mode; with --report writes the CSV
// report, with --solutions the winning scripts (N-normal.txt, N-hard.txt) and their shot lists
// (N-normal.shots, ...); --replay plays given scripts or shot lists (one file, or a directory of
// N-mode.txt and N-mode.shots) instead of searching, --write-shots the shot lists of the replayed scripts
// that won; --noise plays attempts that aim like a person instead. Exit status 1 when any is lost (with
// --noise: when a worker failed), 2 on bad usage.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "LeanCopies.h"
#include "NoisyPlayer.h"
#include "Pipe.h"
#include "ShotRecorder.h"
#include "Solver.h"
#include "platform/Log.h"
#include "platform/PlatformComponents.h"
#include "shell/GameComponents.h"
#include "AppComponents.h"

namespace {

// A report goes where it is asked, folders and all; one that cannot be written fails the run, so a long
// solve never ends "successfully" with its figures lost.
std::ofstream OpenReport(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    return std::ofstream(path);
}

bool ReportWritten(std::ofstream& out, const std::string& path) {
    out.close();
    if (out) return true;
    std::fprintf(stderr, "solve: cannot write the report %s\n", path.c_str());
    return false;
}

constexpr const char* kUsage =
    "usage: solve [--jobs J] [--normal|--hard] [--report FILE] [--solutions DIR] [--replay PATH]\n"
    "             [--write-shots DIR] [--angle-step DEG] [--full-copies]\n"
    "             [--noise [--trials N] [--aim-sigma DEG] [--tap-sigma S] [--seed K] [--near-line]]\n"
    "             [MAP...]\n"
    "Plays maps 1..215 (or the MAPs given) in Normal and Hard headless, one worker per map and mode.\n"
    "  --jobs J          workers at a time (default 2)\n"
    "  --normal, --hard  one mode only\n"
    "  --report FILE     CSV report, one row per map and mode\n"
    "  --solutions DIR   write the winning scripts as DIR/N-normal.txt, DIR/N-hard.txt, and their\n"
    "                    shot lists (the game's demonstration form) as DIR/N-normal.shots, ...\n"
    "  --replay PATH     play a script or a shot list (.shots), or a directory of N-mode.txt scripts\n"
    "                    and N-mode.shots lists (each found), instead of searching\n"
    "  --write-shots DIR with --replay: the shot lists of the scripts that won, as DIR/N-mode.shots\n"
    "  --angle-step DEG  degrees between candidate barrel angles (default 3)\n"
    "  --full-copies     copies keep every shared library (slower, same figures: to check the lean ones)\n"
    "  --noise           attempts that aim like a person: each shot chosen as the solver would, then\n"
    "                    played with a normal aim error and skill-tap error\n"
    "  --trials N        attempts per map and mode (default 16)\n"
    "  --aim-sigma DEG   aim error (default 1.0)\n"
    "  --tap-sigma S     skill-tap delay error in seconds (default 0.08)\n"
    "  --seed K          seed of the errors (default 1); the same seed gives the same figures\n"
    "  --near-line       a cheaper re-plan off the winning line: its aims near the shot first, the\n"
    "                    solver's whole ranking only when none of them takes a target\n";

struct Job {
    int map;
    bool hard;
    std::string file;  // the script or shot list replayed; empty for a search
};

std::string ModeName(bool hard) { return hard ? "hard" : "normal"; }

// The worker's answer: a header line of numbers, then the script and its shot list.
std::string Encode(const SolveResult& r) {
    return std::to_string(r.won) + " " + std::to_string(r.animalsUsed) + " " + std::to_string(r.animalsGiven) + " " +
           std::to_string(r.score) + " " + std::to_string(r.stars) + " " + std::to_string(r.frames) + " " +
           std::to_string(r.simulated) + " " + std::to_string(r.searched) + " " + std::to_string(r.left) + "\n" +
           JoinPayload(r.script, r.shotList);
}

bool Decode(const std::string& text, SolveResult& r) {
    const size_t eol = text.find('\n');
    if (eol == std::string::npos) return false;
    int won = 0;
    if (std::sscanf(text.substr(0, eol).c_str(), "%d %d %d %d %d %ld %ld %d %d", &won, &r.animalsUsed, &r.animalsGiven,
                    &r.score, &r.stars, &r.frames, &r.simulated, &r.searched, &r.left) != 9)
        return false;
    r.won = won != 0;
    SplitPayload(text.substr(eol + 1), r.script, r.shotList);
    return true;
}

struct Running {
    Job job;
    pid_t pid;
    int fd;
    std::string text;
};

// The workers' data directories: in memory where there is a tmpfs (/dev/shm) and TMPDIR does not say
// otherwise. Every copy that wins saves the game, and on a disk each save waits for two fsyncs: a noisy
// sample took 42 s there against 25 s in memory.
std::filesystem::path ScratchRoot() {
    std::error_code ec;
    const char* tmpdir = std::getenv("TMPDIR");
    if ((!tmpdir || !*tmpdir) && std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    const std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    return ec || dir.empty() ? std::filesystem::path("/tmp") : dir;
}

// Runs work(job, dir) for every job in a forked worker, `jobs` at a time, and hands each answer to done
// as its worker finishes; a finished worker's place goes to the next job at once, so one long map does
// not hold the others up. Each worker gets a fresh data directory of its own, removed when it is done.
void RunWorkers(const std::vector<Job>& queue, int jobs, const std::function<std::string(const Job&, const std::string&)>& work,
                const std::function<void(const Job&, const std::string&)>& done) {
    const std::string tmpRoot = (ScratchRoot() / ("zorbel-solve-" + std::to_string(getpid()))).string();
    const auto dirOf = [&](const Job& job) { return tmpRoot + "/" + std::to_string(job.map) + "-" + ModeName(job.hard); };
    std::vector<Running> running;
    size_t next = 0;
    while (next < queue.size() || !running.empty()) {
        while (next < queue.size() && static_cast<int>(running.size()) < jobs) {
            const Job job = queue[next++];
            int fds[2];
            if (pipe(fds) != 0) {
                done(job, "");
                continue;
            }
            const pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                for (const Running& r : running) close(r.fd);
                const std::string dir = dirOf(job);
                std::filesystem::create_directories(dir);
                WriteAll(fds[1], work(job, dir));
                _exit(0);
            }
            close(fds[1]);
            running.push_back({job, pid, fds[0], {}});
        }
        if (running.empty()) continue;
        std::vector<pollfd> polled;
        for (const Running& r : running) polled.push_back({r.fd, POLLIN, 0});
        if (poll(polled.data(), polled.size(), -1) < 0) continue;
        for (size_t i = running.size(); i-- > 0;) {
            if (!polled[i].revents) continue;
            char buf[4096];
            const ssize_t n = read(running[i].fd, buf, sizeof buf);
            if (n > 0) {
                running[i].text.append(buf, static_cast<size_t>(n));
                continue;
            }
            const Running r = std::move(running[i]);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            close(r.fd);
            waitpid(r.pid, nullptr, 0);
            std::error_code ec;
            std::filesystem::remove_all(dirOf(r.job), ec);
            done(r.job, r.text);
        }
    }
    std::filesystem::remove_all(tmpRoot);
}

struct Options {
    int jobs = 2;
    std::string report, solutions, replay, writeShots;
    float angleStep = 3;
    bool noise = false;
    NoiseOptions noiseOptions;
};

int Solve(const Options& o, const std::vector<Job>& queue) {
    const auto t0 = std::chrono::steady_clock::now();
    std::map<std::pair<int, bool>, SolveResult> results, shotResults;
    const auto work = [&](const Job& job, const std::string& dir) {
        if (!job.file.empty() && !std::filesystem::exists(job.file)) return Encode(SolveResult{});
        return Encode(SolveMap(job.map, job.hard, dir, job.file, o.angleStep));
    };
    const auto done = [&](const Job& job, const std::string& text) {
        SolveResult res;
        if (!Decode(text, res)) res = SolveResult{};
        res.map = job.map;
        res.hard = job.hard;
        const bool shotList = IsShotListFile(job.file);
        std::string outcome = res.won ? "won" : "LOST with " + std::to_string(res.left) + " left";
        // A replay can end with every target down before the game has called the map won.
        if (!res.won && res.left == 0 && !job.file.empty()) outcome = "LOST (every target down, not yet won at the end)";
        if (job.file.empty())
            std::printf("map %d %s: %s, animals %d/%d, score %d, stars %d, shots searched %d, %.0f game s\n", res.map,
                        ModeName(res.hard).c_str(), outcome.c_str(), res.animalsUsed, res.animalsGiven, res.score,
                        res.stars, res.searched, res.simulated / 60.0);
        else if (!std::filesystem::exists(job.file))
            std::printf("map %d %s: LOST, %s is missing\n", res.map, ModeName(res.hard).c_str(), job.file.c_str());
        else
            std::printf("map %d %s (%s): %s, %d of %d animals fired, score %d, %ld frames\n", res.map,
                        ModeName(res.hard).c_str(), shotList ? "shot list" : "script", outcome.c_str(), res.animalsUsed,
                        res.animalsGiven, res.score, res.frames);
        std::fflush(stdout);
        (shotList ? shotResults : results)[{res.map, res.hard}] = res;
    };
    RunWorkers(queue, o.jobs, work, done);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    int lost = 0;
    long simulated = 0;
    for (auto* set : {&results, &shotResults}) {
        std::string names;
        for (auto& [key, r] : *set) {
            lost += r.won ? 0 : 1;
            simulated += r.simulated;
            if (!r.won) names += " " + std::to_string(r.map) + "-" + ModeName(r.hard);
        }
        // The lost ones together, so a long run's failures need no search through its lines.
        if (!names.empty()) std::printf("lost%s:%s\n", set == &shotResults ? " (shot lists)" : "", names.c_str());
    }
    if (!o.report.empty()) {
        std::ofstream out = OpenReport(o.report);
        out << "map,mode,won,animals_used,animals_given,score,stars,frames\n";
        for (auto& [key, r] : results)
            out << r.map << "," << ModeName(r.hard) << "," << (r.won ? 1 : 0) << "," << r.animalsUsed << ","
                << r.animalsGiven << "," << r.score << "," << r.stars << "," << r.frames << "\n";
        if (!ReportWritten(out, o.report)) return 2;
    }
    if (!o.solutions.empty()) {
        std::filesystem::create_directories(o.solutions);
        for (auto& [key, r] : results) {
            if (!r.won) continue;
            std::ofstream out(o.solutions + "/" + std::to_string(r.map) + "-" + ModeName(r.hard) + ".txt");
            out << "# zorbel --map " << r.map << (r.hard ? " --mode hard" : "")
                << " --headless --script FILE, data dir seeded with levels/solutions/settings.json\n"
                << "# won with " << r.animalsUsed << " of " << r.animalsGiven << " animals, score " << r.score
                << ", " << r.stars << " stars\n"
                << r.script;
        }
    }
    // The shot list of every won line beside its script, or where --write-shots says.
    const std::string shotsDir = !o.writeShots.empty() ? o.writeShots : o.replay.empty() ? o.solutions : "";
    if (!shotsDir.empty()) {
        std::filesystem::create_directories(shotsDir);
        for (auto& [key, r] : results) {
            if (!r.won || r.shotList.empty()) continue;
            std::ofstream(shotsDir + "/" + std::to_string(r.map) + "-" + ModeName(r.hard) + ".shots")
                << "# map " << r.map << " " << ModeName(r.hard)
                << ": the winning line as shots; solve --replay FILE checks it\n"
                << r.shotList;
        }
    }
    std::printf("solve: %zu map-modes, %d lost, %.1f s wall, %.0f game s simulated (%.0f game s per wall s)\n",
                results.size() + shotResults.size(), lost, wall, simulated / 60.0, simulated / 60.0 / std::max(wall, 1e-3));
    return lost ? 1 : 0;
}

int SolveNoisy(const Options& o, const std::vector<Job>& queue) {
    const auto t0 = std::chrono::steady_clock::now();
    std::map<std::pair<int, bool>, NoisyResult> results;
    const auto work = [&](const Job& job, const std::string& dir) {
        return EncodeNoisy(PlayNoisy(job.map, job.hard, dir, o.noiseOptions));
    };
    const auto done = [&](const Job& job, const std::string& text) {
        NoisyResult r;
        if (!DecodeNoisy(text, r)) r = NoisyResult{};
        r.map = job.map;
        r.hard = job.hard;
        if (r.ok)
            std::printf("map %d %s: %d/%zu won, median stars %g, animals %.1f/%d, solver %s, %.0f game s\n", r.map,
                        ModeName(r.hard).c_str(), r.Wins(), r.won.size(), r.MedianStars(), r.MeanAnimalsUsed(),
                        r.animalsGiven, r.solverWon ? "won" : "lost", r.simulated / 60.0);
        else
            std::printf("map %d %s: FAILED to play\n", r.map, ModeName(r.hard).c_str());
        std::fflush(stdout);
        results[{r.map, r.hard}] = r;
    };
    RunWorkers(queue, o.jobs, work, done);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    int failed = 0, attempts = 0, wins = 0;
    long simulated = 0;
    for (auto& [key, r] : results) {
        failed += r.ok ? 0 : 1;
        attempts += static_cast<int>(r.won.size());
        wins += r.Wins();
        simulated += r.simulated;
    }
    if (!o.report.empty()) {
        std::ofstream out = OpenReport(o.report);
        out << NoisyReportHeader();
        for (auto& [key, r] : results)
            if (r.ok) out << NoisyReportRow(r);
        if (!ReportWritten(out, o.report)) return 2;
    }
    std::printf("solve --noise: %zu map-modes, %d attempts, %d won, %d failed, %.1f s wall, %.0f game s simulated "
                "(%.0f game s per wall s)\n",
                results.size(), attempts, wins, failed, wall, simulated / 60.0, simulated / 60.0 / std::max(wall, 1e-3));
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The copies that try shots leave most shared libraries out (LeanCopies.h), so they must never need
    // the dynamic linker to look a symbol up: every symbol is bound before the first copy.
    if (!std::getenv("LD_BIND_NOW")) {
        setenv("LD_BIND_NOW", "1", 1);
        execv("/proc/self/exe", argv);  // on failure lazy binding stays, and copies that trip on it play again
    }
    Options o;
    bool normal = true, hard = true;
    std::vector<int> maps;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--jobs" && hasValue) o.jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--normal") hard = false;
        else if (a == "--hard") normal = false;
        else if (a == "--report" && hasValue) o.report = argv[++i];
        else if (a == "--solutions" && hasValue) o.solutions = argv[++i];
        else if (a == "--replay" && hasValue) o.replay = argv[++i];
        else if (a == "--write-shots" && hasValue) o.writeShots = argv[++i];
        else if (a == "--angle-step" && hasValue) o.angleStep = std::max(0.25f, static_cast<float>(std::atof(argv[++i])));
        else if (a == "--full-copies") UseLeanCopies(false);
        else if (a == "--noise") o.noise = true;
        else if (a == "--near-line") o.noiseOptions.nearLine = true;
        else if (a == "--trials" && hasValue) o.noiseOptions.trials = std::max(1, std::atoi(argv[++i]));
        else if (a == "--aim-sigma" && hasValue) o.noiseOptions.aimSigma = std::max(0.0f, static_cast<float>(std::atof(argv[++i])));
        else if (a == "--tap-sigma" && hasValue) o.noiseOptions.tapSigma = std::max(0.0f, static_cast<float>(std::atof(argv[++i])));
        else if (a == "--seed" && hasValue) o.noiseOptions.seed = std::strtoull(argv[++i], nullptr, 10);
        else {
            char* end = nullptr;
            const long n = std::strtol(a.c_str(), &end, 10);
            if (a.empty() || !end || *end) {
                std::fprintf(stderr, "solve: unknown argument '%s'\n%s", a.c_str(), kUsage);
                return 2;
            }
            maps.push_back(static_cast<int>(n));
        }
    }
    o.noiseOptions.angleStep = o.angleStep;
    if (maps.empty())
        for (int n = 1; n <= 215; ++n) maps.push_back(n);
    std::vector<Job> queue;
    // A replay directory holds a script and a shot list per map and mode, named as --solutions writes
    // them; each found is replayed (a map-mode with neither is lost).
    const auto add = [&](int m, bool h) {
        if (o.replay.empty() || !std::filesystem::is_directory(o.replay)) return queue.push_back({m, h, o.replay});
        const std::string base = o.replay + "/" + std::to_string(m) + "-" + ModeName(h);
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
    return o.noise ? SolveNoisy(o, queue) : Solve(o, queue);
}
