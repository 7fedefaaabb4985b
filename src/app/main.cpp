// zorbel: the game on the desktop, or headless for scripted runs and screenshots.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "AppComponents.h"
#include "AppLoop.h"
#include "AppOptions.h"
#include "GameStart.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/LocalServices.h"
#include "platform/Log.h"
#include "platform/PlatformComponents.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "render/Fonts.h"
#include "render/TextLook.h"
#include "sdk/analytics/SdkBootstrap.h"
#include "services/VantorEngineHost.h"
#include "shell/GameComponents.h"

#ifdef __EMSCRIPTEN__
#include "web/WebFrontEnd.h"
using WindowFrontEnd = WebFrontEnd;  // in the browser build the page's canvas is the window
#else
#include "desktop/DesktopFrontEnd.h"
using WindowFrontEnd = DesktopFrontEnd;
#endif

namespace {

// Runs the chosen front end to the end of the run; returns the exit status.
int RunFrontEnd(Engine& engine, AppLoop& loop, const AppOptions& options, Fonts& fonts) {
    if (options.headless) {
        HeadlessFrontEnd front(engine, loop, options, fonts);
        if (!GameStart(engine, options)) return 1;
        SdkBootstrap::OnFirstSceneLoaded();
        return front.Run();
    }
    WindowFrontEnd front(engine, loop, options, fonts);
    std::string error;
    if (!front.Open(error)) {
        std::fprintf(stderr, "zorbel: %s (use --headless to run without a window)\n", error.c_str());
        return 1;
    }
    if (!GameStart(engine, options)) return 1;
    SdkBootstrap::OnFirstSceneLoaded();
    int status = front.Run();
    Log::Info(front.RunSummary());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!ParseCommandLine(argc, argv, options, error)) {
        std::fprintf(stderr, "zorbel: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    if (options.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (options.headless && !options.frames && options.scriptFile.empty()) {
        std::fprintf(stderr,
                     "zorbel: a headless run needs --frames N or --script FILE to know when to end\n");
        return 2;
    }

    RegisterPlatformComponents();
    RegisterGameComponents();
    RegisterAppComponents();

    // Stored settings (and the SDK's files beside them) live in --data-dir or the user's data directory.
    const std::string dataDir = options.dataDir.empty() ? Settings::DefaultDirectory() : options.dataDir;
    Settings::SetCurrent(Settings::Open(dataDir));
    if (Settings::Current().inMemory()) {
        std::fprintf(stderr, "zorbel: cannot keep settings in %s\n", dataDir.c_str());
        return 1;
    }
    // Play on the desktop varies; headless, scripted and recorded runs keep the fixed seed so they replay.
    const bool replayable = options.headless || !options.scriptFile.empty() || !options.recordFile.empty();
    if (!replayable) Random::SeedFromEntropy();
    // The outside services' local stand-ins keep their files beside the settings; replayable runs take a
    // fixed network answer instead of the real check.
    InstallLocalServices(dataDir, !replayable);

    // Both front ends measure texts with the fonts that draw them, so layout is the same in each.
    Fonts fonts;
    InstallTextMeasurer(fonts);

    int status = 0;
    {
        Engine engine;
        engine.SetPointerModule(std::make_unique<EventSystem>());
        // The publisher SDK starts before the first scene; its settings file (hosts, game id) is optional.
        const std::string sdkSettings = dataDir + "/sdk.json";
        VantorEngineHost::Install();
        SdkBootstrap::Start(std::filesystem::exists(sdkSettings) ? sdkSettings : "");
        AppLoop loop(engine, options);
        if (!loop.LoadScript(error)) {
            std::fprintf(stderr, "zorbel: %s\n", error.c_str());
            return 2;
        }
        status = RunFrontEnd(engine, loop, options, fonts);
        // The game saves what it must when told the application quits.
        loop.RequestQuit();
        SdkBootstrap::Shutdown();
        // Failed script steps were logged as they happened; they still fail the run.
        if (!loop.errors().empty() && status == 0) status = 1;
    }
    if (!Settings::Current().Save() && status == 0) status = 1;
    if (!options.dumpSettingsFile.empty() && !Settings::Current().WriteJson(options.dumpSettingsFile)) {
        std::fprintf(stderr, "zorbel: cannot write %s\n", options.dumpSettingsFile.c_str());
        if (status == 0) status = 1;
    }
#ifdef __EMSCRIPTEN__
    // The page's main returns after its waits for browser frames, where the runtime no longer takes
    // the return value as the exit status: hand it over.
    std::exit(status);
#endif
    return status;
}
