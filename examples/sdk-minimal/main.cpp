// sdk-minimal: the publisher SDK in a console program, with no game engine.
//   sdk-minimal DATA_DIR [SETTINGS_FILE]
// Starts the SDK on its default host (files in DATA_DIR, hosts from SETTINGS_FILE, a JSON file as
// sdk.json), logs a level result and an ad view, waits until the warehouse has acknowledged them (at
// most 30 s), then quits as a game does. Exit status 0 when every record was acknowledged.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "sdk/analytics/DWHLog.h"
#include "sdk/analytics/MessageSender.h"
#include "sdk/analytics/SdkBootstrap.h"
#include "sdk/core/VDefaultHost.h"
#include "sdk/core/VantorMain.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: sdk-minimal DATA_DIR [SETTINGS_FILE]\n");
        return 2;
    }
    VantorMain::SetHost(std::make_shared<VDefaultHost>(argv[1]));
    SdkBootstrap::Start(argc == 3 ? argv[2] : "");
    SdkBootstrap::OnFirstSceneLoaded();

    const auto start = std::chrono::steady_clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    // The program's own loop: the SDK does its main-thread work inside Tick.
    auto tick = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        VantorMain::Instance().Tick(seconds(), seconds());
    };

    DWHLog::Log()->LevelLog(1, TimeSpan::FromSeconds(42), 0, "normal", LevelStatus::Pass);
    DWHLog::Log()->AdsLog(1, AdType::Reward, "sdk-minimal");

    auto sender = MessageSender::Instance();
    const uint64_t before = sender->Stats().sent;
    // Two records of this program, and the day's retention record of a first start.
    while (seconds() < 30 && (!VantorMain::InitComplete() || sender->Stats().sent < before + 2 ||
                              sender->WaitingCount() > 0))
        tick();
    const uint64_t acknowledged = sender->Stats().sent - before;
    std::printf("sdk-minimal: start-up %s, %llu records acknowledged\n",
                VantorMain::InitComplete() ? "finished" : "not finished", static_cast<unsigned long long>(acknowledged));

    VantorMain::Instance().OnApplicationQuit();  // parks what still waits, writes DATA_DIR/data/Sdk/Data.txt
    SdkBootstrap::Shutdown();
    return acknowledged >= 2 ? 0 : 1;
}
