// devserver: the publisher's configuration gateway and data warehouse for a developer's machine.
//   devserver [--port N] [--answers FILE] [--records FILE]
// The gateway answers with the JSON of --answers; every warehouse record is appended to --records as
// one JSON line and acknowledged with "SS". Runs until interrupted.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "devserver/VantorServer.h"

namespace {
volatile std::sig_atomic_t stop = 0;
void OnSignal(int) { stop = 1; }

int Usage() {
    std::fprintf(stderr, "usage: devserver [--port N] [--answers FILE] [--records FILE]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    int port = 18480;
    std::string answers = std::string(ZORBEL_SOURCE_DIR) + "/tools/devserver/gateway.json";
    std::string records = "devserver-records.jsonl";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        std::string value = argv[++i];
        if (arg == "--port") {
            char* end = nullptr;
            long p = std::strtol(value.c_str(), &end, 10);
            if (*end != 0 || p <= 0 || p > 65535) return Usage();
            port = static_cast<int>(p);
        } else if (arg == "--answers") {
            answers = value;
        } else if (arg == "--records") {
            records = value;
        } else {
            return Usage();
        }
    }
    VantorServer server;
    std::string error;
    if (!server.LoadGatewayAnswer(answers, &error)) {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 1;
    }
    server.RecordTo(records);
    if (!server.Start(port)) {
        std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("devserver: gateway and warehouse on %s, records in %s\n", server.url().c_str(), records.c_str());
    std::fflush(stdout);
    while (!stop) {
        struct timespec pause{0, 100'000'000};
        nanosleep(&pause, nullptr);
    }
    server.Stop();
    std::printf("devserver: %zu requests served\n", server.RequestCount());
    return 0;
}
