// devserver: the publisher's configuration gateway and data warehouse for a developer's machine, with
// switches that make it misbehave so a publisher can rehearse a bad network. See UsageText.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "devserver/VantorServer.h"

namespace {
// A type that a signal handler may write; volatile makes the main loop read it afresh each time.
volatile std::sig_atomic_t stop = 0;
// Only sets the flag. Locking and joining threads aren't allowed in a signal handler, so main does
// the shutdown.
void OnSignal(int) { stop = 1; }

// The defaults named here are set separately in main, so change both together.
const char* UsageText() {
    return "usage: devserver [--port N] [--answers FILE] [--records FILE]\n"
           "                 [--fail-rate P] [--faults LIST] [--delay MS] [--seed N]\n"
           "The gateway answers with the JSON of --answers; every warehouse record is appended to --records as\n"
           "one JSON line and acknowledged with \"SS\". A record whose message id is in --records already (its\n"
           "acknowledgement was lost) is acknowledged and not stored again. Runs until interrupted.\n"
           "  --port N        listen on 127.0.0.1:N (default 18480)\n"
           "  --answers FILE  the gateway's answer (default tools/devserver/gateway.json)\n"
           "  --records FILE  the warehouse's JSON-lines file (default devserver-records.jsonl)\n"
           "  --fail-rate P   each request fails with probability P, 0 to 1 (default 0)\n"
           "  --faults LIST   the failures to pick from, evenly, comma-separated (default all):\n"
           "                    status   answer 503\n"
           "                    drop     break the connection before storing the record\n"
           "                    lost-ack store the record, then break the connection (the client retries)\n"
           "                    garbage  answer 200 with a body that is no answer\n"
           "  --delay MS      every answer waits MS milliseconds first\n"
           "  --seed N        seed of the fault draws (default 1), so a run can be repeated\n"
           "  --help          this text\n";
}

// Returns the exit status for a bad command line, so callers can return its result directly.
// Failures at startup exit with 1 instead.
int Usage(const std::string& why) {
    std::fprintf(stderr, "devserver: %s\n%s", why.c_str(), UsageText());
    return 2;
}

// Accepts text only if all of it is a number within the inclusive range: "12x" stops before the
// end and fails, and NaN fails both comparisons. Empty text needs its own check, as strtod then
// stops right at the terminator. The output is written even on failure.
bool ParseNumber(const std::string& text, double low, double high, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == 0 && out >= low && out <= high;
}

// The faults a comma-separated list names; false for an unknown name.
bool ParseFaults(const std::string& list, std::vector<VantorServer::Fault>& faults) {
    faults.clear();
    size_t start = 0;
    // Using <= makes an empty list or a trailing comma yield an empty name, which is rejected as
    // unknown.
    while (start <= list.size()) {
        // Without another comma, find returns npos, and the minimum turns that into the end of the
        // list. For "drop,garbage" the names end at 4 and 12, then start becomes 13 and the loop
        // ends.
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        if (name == "status")
            faults.push_back({.status = 503});
        else if (name == "drop")
            faults.push_back({.drop = true});
        else if (name == "lost-ack")
            faults.push_back({.lostAck = true});
        else if (name == "garbage")
            faults.push_back({.garbage = true});
        else
            return false;
        start = comma + 1;
    }
    // Repeated names are kept and weigh more: "drop,drop,status" drops two times in three.
    return !faults.empty();
}
}  // namespace

int main(int argc, char** argv) {
    int port = 18480;
    std::string answers = std::string(ZORBEL_SOURCE_DIR) + "/tools/devserver/gateway.json";
    std::string records = "devserver-records.jsonl";
    // Doubles because ParseNumber writes them; they are converted once their ranges have been
    // checked.
    double failRate = 0, delayMs = 0, seed = 1;
    std::vector<VantorServer::Fault> faults;
    // The default is every fault. The names are known to be good, so the result isn't checked.
    ParseFaults("status,drop,lost-ack,garbage", faults);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(UsageText(), stdout);
            return 0;
        }
        // The options below all take a value; --help doesn't, so it is handled before this check.
        if (i + 1 >= argc) return Usage("missing value after " + arg);
        const std::string value = argv[++i];
        double number = 0;
        if (arg == "--port") {
            // The range is checked first, so the cast fits an int. Comparing with the cast value
            // then rejects fractions such as 80.5.
            if (!ParseNumber(value, 1, 65535, number) || number != static_cast<int>(number))
                return Usage("--port needs a whole number from 1 to 65535");
            port = static_cast<int>(number);
        } else if (arg == "--answers") {
            answers = value;
        } else if (arg == "--records") {
            records = value;
        } else if (arg == "--fail-rate") {
            if (!ParseNumber(value, 0, 1, failRate)) return Usage("--fail-rate needs a number from 0 to 1");
        } else if (arg == "--faults") {
            // The list is cleared before parsing, so it replaces the default instead of adding to
            // it.
            if (!ParseFaults(value, faults)) return Usage("--faults takes status, drop, lost-ack and garbage");
        } else if (arg == "--delay") {
            if (!ParseNumber(value, 0, 600000, delayMs)) return Usage("--delay needs milliseconds from 0 to 600000");
        } else if (arg == "--seed") {
            // The upper limit is the largest 32-bit unsigned value, so the cast that follows is in
            // range.
            if (!ParseNumber(value, 0, 4294967295.0, seed) || seed != static_cast<uint32_t>(seed))
                return Usage("--seed needs a whole number");
        } else {
            return Usage("unknown option " + arg);
        }
    }
    VantorServer server;
    std::string error;
    // Answers, stored ids and faults are all set before Start, so the very first request already
    // sees them.
    if (!server.LoadGatewayAnswer(answers, &error)) {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 1;
    }
    server.RecordTo(records);
    server.DelayEveryAnswer(static_cast<int>(delayMs));
    // At rate 0 the fault list has no effect, even if --faults was given.
    if (failRate > 0) server.FaultRandomly(failRate, faults, static_cast<uint32_t>(seed));
    if (!server.Start(port)) {
        std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("devserver: gateway and warehouse on %s, records in %s", server.url().c_str(), records.c_str());
    if (failRate > 0) std::printf(", %.0f %% of requests fail", failRate * 100);
    if (delayMs > 0) std::printf(", answers %.0f ms late", delayMs);
    std::printf("\n");
    // Output to a pipe or file is buffered, so without this a waiting script wouldn't see the
    // address while the server runs.
    std::fflush(stdout);
    while (!stop) {
        // Polls the flag every tenth of a second. A signal handled on the server's thread doesn't
        // cut this sleep short, but the next check still notices it.
        struct timespec pause{0, 100'000'000};
        nanosleep(&pause, nullptr);
    }
    // Stopping first lets the requests in progress finish and enter the log, which outlives the
    // server, so the totals below include them.
    server.Stop();
    std::printf("devserver: %zu requests served, %zu records stored, %zu repeats dropped\n", server.RequestCount(),
                server.AcknowledgedRecords().size(), server.RepeatCount());
    return 0;
}
