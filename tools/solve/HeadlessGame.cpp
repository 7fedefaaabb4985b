#include "HeadlessGame.h"

#include <filesystem>
#include <fstream>

#include "AppLoop.h"
#include "GameStart.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/LocalServices.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "render/Fonts.h"
#include "render/TextLook.h"
#include "sdk/analytics/SdkBootstrap.h"
#include "sdk/core/VWorkerPool.h"

const char* StartSettingsJson() {
    return "{\"KEY_FIRST_TIME_PLAY\": 1, \"SEEN_TYPE_BIRDMonkey\": 0, \"SEEN_TYPE_BIRDHog\": 0, "
           "\"SEEN_TYPE_BIRDRabbit\": 0, \"SEEN_TYPE_BIRDBoom\": 0, \"SEEN_TYPE_BIRDBigboi\": 0, "
           "\"SEEN_TYPE_BIRDGorillaaa\": 0, \"SEEN_TYPE_BIRDSlothhh\": 0, \"SEEN_TYPE_BIRDPanda\": 0, "
           "\"SEEN_TYPE_BIRDPandaver2\": 0}\n";
}

HeadlessGame::HeadlessGame(int map, bool hard, const std::string& dataDir, const std::string& script) {
    std::ofstream(dataDir + "/settings.json") << StartSettingsJson();
    Settings::SetCurrent(Settings::Open(dataDir));
    InstallLocalServices(dataDir, false);
    fonts_ = std::make_unique<Fonts>();
    InstallTextMeasurer(*fonts_);
    options_.map = map;
    options_.hardMode = hard;
    options_.headless = true;
    options_.dataDir = dataDir;
    options_.scriptFile = script;
    engine_ = std::make_unique<Engine>();
    engine_->SetPointerModule(std::make_unique<EventSystem>());
    // The publisher SDK starts as in the game but is not ticked (no engine host): its action loop hands
    // work to threads of its own on a wall-clock period, and the solver forks copies all the time. A copy
    // inherits any lock another thread held at the fork and hangs on it. The SDK takes no part in a map.
    SdkBootstrap::Start("");
    loop_ = std::make_unique<AppLoop>(*engine_, options_);
    std::string error;
    if (!loop_->LoadScript(error)) return;
    front_ = std::make_unique<HeadlessFrontEnd>(*engine_, *loop_, options_, *fonts_);
    if (!GameStart(*engine_, options_)) return;
    SdkBootstrap::OnFirstSceneLoaded();
    // Its start-up work done and its threads ended: every copy is forked from a process of one thread.
    VWorkerPool::Shared().Shutdown();
    started_ = true;
}

HeadlessGame::~HeadlessGame() { SdkBootstrap::Shutdown(); }

ScriptHost& HeadlessGame::host() { return *front_; }

void HeadlessGame::WarmShotTemplates() {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(Resources::Root()) / "Resources";
    for (const char* folder : {"Effect", "Character"}) {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(base / folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".json")
                Resources::TryLoad(fs::relative(it->path(), base).replace_extension().generic_string());
    }
}
