// sdkcheck: sends records of every warehouse kind through the SDK's real sender to a publisher's own
// endpoints and reports how many the warehouse acknowledged. See UsageText.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "sdk/analytics/DataWrapper.h"
#include "sdk/analytics/DwhActionLog.h"
#include "sdk/analytics/DwhAdLog.h"
#include "sdk/analytics/DwhDefineLog.h"
#include "sdk/analytics/DwhFunnelLog.h"
#include "sdk/analytics/DwhInAppLog.h"
#include "sdk/analytics/DwhLevelLog.h"
#include "sdk/analytics/DwhPropertyLog.h"
#include "sdk/analytics/DwhResourceLog.h"
#include "sdk/analytics/DwhRetentionLog.h"
#include "sdk/analytics/DwhSessionLog.h"
#include "sdk/analytics/MessageSender.h"
#include "sdk/analytics/SdkBootstrap.h"
#include "sdk/core/ExecState.h"
#include "sdk/core/VDefaultHost.h"
#include "sdk/core/VTime.h"
#include "sdk/core/VantorConfig.h"
#include "sdk/core/VantorMain.h"
#include "sdk/core/VantorSettings.h"

namespace {
using Clock = std::chrono::steady_clock;
using Build = std::function<std::unique_ptr<DwhMessage>(int n, int64_t now)>;

// What the command line gives to Check. The empty strings and the zero count mean "not given":
// main accepts no such values for them, so its last checks can tell a missing option. Only the
// timeout has a usable default.
struct Options {
    std::string gateway, warehouse, dataDir;
    int count = 0;
    double timeoutSeconds = 300;
};

// Shared by --help, which prints it to stdout and exits 0, and by Usage, which prints it to stderr
// after the reason.
const char* UsageText() {
    return "usage: sdkcheck --gateway URL --warehouse URL --count N --data-dir DIR [--timeout SECONDS]\n"
           "Runs the SDK start-up (one configuration request to the gateway), queues N records of each\n"
           "warehouse kind at a pace the sender's queue holds, and waits until the warehouse has acknowledged\n"
           "all of them or the time limit (default 300 s) passes. Prints how many were queued, acknowledged\n"
           "and retried. The SDK keeps its store in DIR; records not acknowledged at the end stay parked there\n"
           "and go first at the next run.\n"
           "Exit status: 0 when every record was acknowledged, 1 when not, 2 for a bad command line.\n"
           "  --help  this text\n";
}

// Returns the status for a bad command line, so main can report and leave in one return statement.
int Usage(const char* why) {
    std::fprintf(stderr, "sdkcheck: %s\n%s", why, UsageText());
    return 2;
}

// A case-sensitive prefix test: rfind with position 0 can only match at the very start. An empty
// string fails as well, which is how main catches a missing address.
bool IsHttpUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// One record of each kind, numbered so a publisher can find them in the warehouse.
std::vector<std::pair<const char*, Build>> Kinds() {
    // Each entry is a builder, not a record, so a record is made only when it is queued and
    // carries the time of that moment. The number n goes into every kind but DwhRetentionLog,
    // whose fields stay the same apart from the time. DwhActionLog must stay last, because Check
    // drops it with pop_back.
    return {
        {"DwhAdLog", [](int n, int64_t t) { return std::make_unique<DwhAdLog>(AdType::Reward, "sdkcheck " + std::to_string(n), t); }},
        {"DwhDefineLog", [](int n, int64_t t) { return std::make_unique<DwhDefineLog>("sdkcheck", "{\"n\":" + std::to_string(n) + "}", t); }},
        {"DwhFunnelLog", [](int n, int64_t t) { return std::make_unique<DwhFunnelLog>("sdkcheck", "step " + std::to_string(n), n, t); }},
        {"DwhInAppLog", [](int n, int64_t t) { return std::make_unique<DwhInAppLog>("sdkcheck", "USD", "$0.99", "sdkcheck-" + std::to_string(n), "", "sdkcheck", t); }},
        {"DwhLevelLog", [](int n, int64_t t) { return std::make_unique<DwhLevelLog>(n, 1, 0, "sdkcheck", LevelStatus::Fail, t); }},
        {"DwhPropertyLog", [](int n, int64_t t) { return std::make_unique<DwhPropertyLog>("sdkcheck", std::to_string(n), 0, t); }},
        {"DwhResourceLog", [](int n, int64_t t) { return std::make_unique<DwhResourceLog>(FlowType::Source, "sdkcheck", "check", "none", n, t); }},
        {"DwhRetentionLog", [](int n, int64_t t) { return std::make_unique<DwhRetentionLog>(0, "2000-01-01", t); }},
        {"DwhSessionLog", [](int n, int64_t t) { return std::make_unique<DwhSessionLog>(n, "SDKCHECK", t); }},
        {"DwhActionLog", [](int n, int64_t t) { return std::make_unique<DwhActionLog>("sdkcheck " + std::to_string(n), t); }},
    };
}

// Drives the SDK in place of a game loop and holds one time limit for the whole check.
class Runner {
public:
    // The limit starts to run here, so the start-up, the settling wait and the check's own records
    // all draw on the same seconds.
    explicit Runner(double timeoutSeconds) : deadline_(Clock::now() + Seconds(timeoutSeconds)) {}

    // One turn of the loop at the real pace; false once the time limit has passed.
    bool Frame() {
        // The pause keeps the loop from spinning, at 50 turns a second at most.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const Clock::time_point now = Clock::now();
        const double seconds = std::chrono::duration<double>(now - start_).count();
        // Both arguments are the seconds since this Runner was made, not the length of one turn.
        VantorMain::Instance().Tick(seconds, seconds);
        return now < deadline_;
    }
    // Turns the loop until done() holds. It is asked before each turn, so a condition that already
    // holds succeeds even after the limit. The turn that passes the limit still ticks, but returns
    // false without asking again.
    template <class Pred>
    bool RunUntil(Pred done) {
        while (!done())
            if (!Frame()) return false;
        return true;
    }

private:
    // Clock counts in whole ticks, so fractional seconds need an explicit cast: 0.5 becomes half a
    // second, not zero.
    static Clock::duration Seconds(double s) { return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s)); }
    Clock::time_point deadline_;
    Clock::time_point start_ = Clock::now();
};

// Runs start-up, settling and sending in that order and returns the exit status, 0 or 1.
int Check(const Options& options) {
    Log::SetQuiet(true);
    // A console program: the SDK's default host, no game engine.
    VantorMain::SetHost(std::make_shared<VDefaultHost>(options.dataDir));
    // Changes a copy of the current settings, so everything but the two hosts stays as it was.
    // This comes before SdkBootstrap::Start, which is to run with these hosts.
    VantorSettings settings = VantorSettings::Current();
    settings.gatewayHost = options.gateway;
    settings.warehouseHost = options.warehouse;
    VantorSettings::Set(settings);

    Runner runner(options.timeoutSeconds);
    SdkBootstrap::Start();
    SdkBootstrap::OnFirstSceneLoaded();
    auto sender = MessageSender::Instance();

    bool inTime = runner.RunUntil([] { return VantorMain::InitComplete(); });
    // Start-up can complete without an answer, so this is only reported and does not end the
    // check.
    const bool gatewayAnswered = VantorConfig::UpdateFromNet() == ExecState::Succeed;
    std::printf("gateway: %s\n", gatewayAnswered ? "answered" : "no answer (the SDK goes on with its stored or built-in settings)");

    // Records of earlier runs (parked in DIR) and the launch's own go first, so the counts below are this
    // check's alone. Two loop passes let the records waiting for start-up join the queue.
    const Clock::time_point settle = Clock::now() + std::chrono::seconds(2);
    // Both conditions are needed: an empty queue in the first two seconds may only mean that
    // nothing has joined it yet. When start-up ran out of time this wait is skipped.
    inTime = inTime && runner.RunUntil([&] { return Clock::now() >= settle && sender->WaitingCount() == 0; });
    if (!inTime) {
        if (!VantorMain::InitComplete())
            std::printf("time limit passed during the SDK start-up (it waits for the gateway's answer or its failure)\n");
        else
            std::printf("time limit passed before the check's own records: %zu records from earlier runs or from "
                        "this launch still waiting\n",
                        sender->WaitingCount());
        // Same wording as the final report, but the retries are the sender's whole count, as no
        // starting point has been taken yet.
        std::printf("queued 0, acknowledged 0, retried %llu (time limit passed)\n",
                    static_cast<unsigned long long>(sender->Stats().failed));
        VantorMain::Instance().OnApplicationQuit();
        SdkBootstrap::Shutdown();
        return 1;
    }
    // Logging was quiet for start-up and older records; from here on it concerns the check's own.
    Log::SetQuiet(false);

    std::vector<std::pair<const char*, Build>> kinds = Kinds();
    if (!DataWrapper::ActionLogsEnabled()) {
        std::printf("DwhActionLog: not sent, the remote configuration leaves action logs off\n");
        kinds.pop_back();
    }
    // Taken after the queue has drained and before the first record is queued, so differences from
    // it leave out earlier traffic.
    const MessageSender::Counts before = sender->Stats();
    // Worked out after the possible pop_back: a count of 5 gives 50 records with ten kinds, 45
    // with nine.
    const int total = options.count * static_cast<int>(kinds.size());
    int queued = 0;
    auto acknowledged = [&] { return static_cast<int>(sender->Stats().sent - before.sent); };
    // The condition also does the work: each time it is asked it tops up the queue, then tests for
    // the end.
    inTime = runner.RunUntil([&] {
        // A pace the queue holds: never more than 80 waiting, so none is dropped for room.
        while (queued < total && sender->WaitingCount() < 80) {
            // Goes round the kinds, raising n after each full round. With ten kinds, queued 13
            // picks kinds[3], DwhInAppLog, with n = 13 / 10 + 1 = 2.
            const auto& [name, build] = kinds[queued % kinds.size()];
            try {
                sender->Enqueue(*build(queued / static_cast<int>(kinds.size()) + 1, VTime::CurrentTimeMillis()));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "sdkcheck: %s not built: %s\n", name, e.what());
            }
            // Also counted when the build threw; otherwise the inner loop would try the same
            // record again and again.
            ++queued;
        }
        return queued == total && acknowledged() >= total && sender->WaitingCount() == 0;
    });

    const MessageSender::Counts after = sender->Stats();
    // Capped, since the sender's count covers anything it delivers in this time, not just these
    // records.
    const int acks = std::min(acknowledged(), total);
    const uint64_t retried = after.failed - before.failed;
    std::printf("queued %d, acknowledged %d, retried %llu%s\n", queued, acks, static_cast<unsigned long long>(retried),
                inTime ? "" : " (time limit passed)");
    if (after.overflowed != before.overflowed)
        std::printf("dropped for room in the queue: %llu\n", static_cast<unsigned long long>(after.overflowed - before.overflowed));

    // Leave as the game does: the quit parks what still waits in DIR for the next run.
    VantorMain::Instance().OnApplicationQuit();
    SdkBootstrap::Shutdown();
    return inTime && acks == total && queued == total ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(UsageText(), stdout);
            return 0;
        }
        // Every option other than help takes a value. The joined string is a temporary, but it
        // lives until Usage has returned.
        if (i + 1 >= argc) return Usage(("missing value after " + arg).c_str());
        const std::string value = argv[++i];
        if (arg == "--gateway") {
            options.gateway = value;
        } else if (arg == "--warehouse") {
            options.warehouse = value;
        } else if (arg == "--data-dir") {
            options.dataDir = value;
        } else if (arg == "--count") {
            char* end = nullptr;
            const long count = std::strtol(value.c_str(), &end, 10);
            // The end test refuses trailing text such as "12x"; an empty value parses as 0, and
            // one too big for long becomes the largest or smallest long, so the range test refuses
            // them.
            if (*end != 0 || count <= 0 || count > 1000000) return Usage("--count needs a whole number from 1 to 1000000");
            options.count = static_cast<int>(count);
        } else if (arg == "--timeout") {
            char* end = nullptr;
            options.timeoutSeconds = std::strtod(value.c_str(), &end);
            // Written as a negated comparison so that "nan", which strtod accepts, is refused too.
            if (*end != 0 || !(options.timeoutSeconds > 0)) return Usage("--timeout needs a positive number of seconds");
        } else {
            return Usage(("unknown option " + arg).c_str());
        }
    }
    if (!IsHttpUrl(options.gateway) || !IsHttpUrl(options.warehouse))
        return Usage("--gateway and --warehouse need http:// or https:// addresses");
    if (options.count <= 0) return Usage("--count is required");
    if (options.dataDir.empty()) return Usage("--data-dir is required");
    return Check(options);
}
