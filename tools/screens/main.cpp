// screens: headless pictures of the game's main screens at several screen shapes, for a look by eye.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppComponents.h"
#include "AppLoop.h"
#include "AppOptions.h"
#include "GameStart.h"
#include "core/GameManager.h"
#include "headless/HeadlessFrontEnd.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/LocalServices.h"
#include "platform/Log.h"
#include "platform/PlatformComponents.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "render/Fonts.h"
#include "render/TextLook.h"
#include "sdk/analytics/SdkBootstrap.h"
#include "shell/GameComponents.h"
#include "shell/UIManager.h"
#include "world/Enemy.h"
#include "world/Friend.h"
#include "world/MapController.h"
#include "world/PhysicImpulse.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

struct Shape {
    const char* name;
    int width, height;
};

// One picture: how the game is started (a map or the shell), the input that leads there, and what the
// game is told once the input has played (the outcome of a map, which no fixed input can aim for at
// every screen shape).
struct Shot {
    const char* name;
    int map;  // 0: the shell from its loading screen
    const char* script;
    std::function<void()> then;
    const char*
        panel;  // then frames until this panel of the canvas is open, and four seconds more (its entrance)
};

// A player some way into the game: the story seen, every animal met, six maps won with stars and
// coins to spend.
void SeedSettings(const std::string& dir) {
    std::ofstream out(dir + "/settings.json");
    out << "{\"KEY_FIRST_TIME_PLAY\": 1, \"KEY_DATA_MAP\": 7, \"COIN_IN_GAME\": 1250";
    for (const char* animal :
         {"Monkey", "Hog", "Rabbit", "Boom", "Bigboi", "Gorillaaa", "Slothhh", "Panda", "Pandaver2"})
        out << ", \"SEEN_TYPE_BIRD" << animal << "\": 0";
    for (int map = 1; map < 7; ++map) out << ", \"KEY_DATA_STAR_IN_MAP" << map << "\": " << 1 + map % 3;
    out << "}\n";
}

void ClearCheckpoint() {
    GameManager* game = GameManager::Instance();
    MapController* map = game ? game->mapController.Get() : nullptr;
    if (!map) return;
    for (auto enemies = map->enemies; auto& enemy : enemies)
        if (enemy) enemy->ApplyDamage(PhysicImpulse::kSawDamage);
    for (auto friends = map->friends; auto& freed : friends)
        if (freed) freed->ApplyDamage(PhysicImpulse::kSawDamage);
}

// A player's tap on a control, when it is on the screen.
void PressIfOpen(Engine& engine, const std::string& path) {
    GameObject* object = engine.scene().Find(path);
    Button* button = object && object->activeInHierarchy() ? object->GetComponent<Button>() : nullptr;
    if (button && button->interactable()) button->onClick.Invoke();
}

std::vector<Shot> Shots() {
    const char* home = "wait 150\n";
    // The map's opening camera move is over and the first animal is loaded well within this wait.
    const char* ready = "wait 420\n";
    return {
        {"home", 0, home, nullptr, nullptr},
        {"levels", 0, "wait 150\nclick Canvas/HomePanel/playButton\nwait 90\n", nullptr, nullptr},
        {"shop", 0, "wait 150\nclick Canvas/HomePanel/ButtonShopUI\nwait 90\n", nullptr, nullptr},
        {"skins", 0,
         "wait 150\nclick Canvas/HomePanel/ButtonShopUI\nwait 60\nclick "
         "Canvas/ShopPanel/tabBar/tabButton1\nwait 60\n",
         nullptr, nullptr},
        {"spin", 0, "wait 150\nclick Canvas/HomePanel/ButtonSpinUI\nwait 90\n", nullptr, nullptr},
        // Held mid-drag, so the aiming dots show.
        {"play", 4, "wait 420\ndown 960 540\nmove 950 560\nmove 930 590\nwait 20\n", nullptr, nullptr},
        // The HUD at rest on a map of five animals (the queue goes on in a second row; the powerups offered
        // at the start put away), and the aiming dots over the snow and the desert backdrops (practice
        // maps, where the powerup the map teaches, lifted above the dark layer, is pressed first).
        {"hud", 12, ready, [] { UIManager::Instance()->SetActiveClaimPowerup(false); }, "GamePlayPanel"},
        {"snow", -4,
         "wait 420\nclick Canvas/TutorialBlackPanel/Rain\nwait 120\n"
         "down 960 540\nmove 950 560\nmove 930 590\nwait 20\n",
         nullptr, nullptr},
        {"desert", -3,
         "wait 420\nclick Canvas/TutorialBlackPanel/TNT\nwait 120\n"
         "down 960 540\nmove 950 560\nmove 930 590\nwait 20\n",
         nullptr, nullptr},
        {"win", 4, ready, ClearCheckpoint, "WinPanel"},
        {"quests", 4, ready, ClearCheckpoint, "QuestPanel"},
        {"continue", 4, ready, [] { GameManager::Instance()->OnOutOfAnimals(); }, "ContinuePanel"},
        {"lose", 4, ready, [] { UIManager::Instance()->ShowLose(); }, "LosePanel"},
    };
}

// Plays one shot in this process and writes its picture; the exit status of the child.
int TakeShot(const Shot& shot, const Shape& shape, const SafeInsets& insets, const std::string& dir,
             const std::string& file) {
    SeedSettings(dir);
    Settings::SetCurrent(Settings::Open(dir));
    InstallLocalServices(dir, false);
    Fonts fonts;
    InstallTextMeasurer(fonts);
    const std::string script = dir + "/input.txt";
    std::ofstream(script) << shot.script;
    AppOptions options;
    if (shot.map != 0) options.map = shot.map;
    options.headless = true;
    options.dataDir = dir;
    options.scriptFile = script;
    options.width = shape.width;
    options.height = shape.height;
    options.safeInsets = insets;
    Engine engine;
    engine.SetPointerModule(std::make_unique<EventSystem>());
    SdkBootstrap::Start("");
    AppLoop loop(engine, options);
    std::string error;
    if (!loop.LoadScript(error)) return 1;
    HeadlessFrontEnd front(engine, loop, options, fonts);
    if (!GameStart(engine, options)) return 1;
    SdkBootstrap::OnFirstSceneLoaded();
    while (loop.Tick(front, kStep)) {
    }
    if (shot.then) shot.then();
    if (shot.panel) {
        const std::string path = std::string("Canvas/") + shot.panel;
        for (int i = 0; i < 30 * 60; ++i) {
            const GameObject* panel = engine.scene().Find(path);
            if (panel && panel->activeInHierarchy()) break;
            engine.Frame(kStep);
        }
        for (int i = 0; i < 240; ++i) engine.Frame(kStep);
        // The daily quests may open over a screen; they have a picture of their own.
        if (std::string(shot.name) != "quests") PressIfOpen(engine, "Canvas/QuestPanel/window/closeButton");
        for (int i = 0; i < 60; ++i) engine.Frame(kStep);
    }
    const bool saved = front.Screenshot(file, error);
    if (!saved) std::fprintf(stderr, "screens: %s: %s\n", file.c_str(), error.c_str());
    SdkBootstrap::Shutdown();
    return saved && loop.errors().empty() ? 0 : 1;
}

bool ParseInsets(const std::string& text, SafeInsets& out) {
    return std::sscanf(text.c_str(), "%d,%d,%d,%d", &out.left, &out.top, &out.right, &out.bottom) == 4 &&
           out.left >= 0 && out.top >= 0 && out.right >= 0 && out.bottom >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "docs/screens";
    SafeInsets insets;
    std::string suffix;
    // Half size keeps the committed pictures small; the layout and the camera depend on the shape only.
    double scale = 0.5;
    constexpr const char* kUsage =
        "usage: screens [--out DIR] [--safe-area L,T,R,B] [--scale F]\n"
        "Writes DIR/<screen>-<shape>.png (default docs/screens) of the main screens at four screen shapes.\n"
        "  --out DIR             where the pictures go\n"
        "  --safe-area L,T,R,B   pixels of the full-size screen kept free at each edge (names get -notch)\n"
        "  --scale F             picture size against the shape's full size, 0.1 to 2 (default 0.5)\n"
        "  --help                this text\n";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (a == "--safe-area" && i + 1 < argc && ParseInsets(argv[i + 1], insets)) {
            suffix = "-notch";
            ++i;
        } else if (a == "--scale" && i + 1 < argc && std::sscanf(argv[i + 1], "%lf", &scale) == 1 &&
                   scale >= 0.1 && scale <= 2) {
            ++i;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (!std::getenv("SCREENS_LOG")) Log::SetSink([](Log::Level, const std::string&) {});
    RegisterPlatformComponents();
    RegisterGameComponents();
    RegisterAppComponents();
    std::filesystem::create_directories(out);
    const std::string tmpRoot =
        (std::filesystem::temp_directory_path() / ("zorbel-screens-" + std::to_string(getpid()))).string();
    auto scaled = [scale](int pixels) { return static_cast<int>(pixels * scale + 0.5); };
    insets = {scaled(insets.left), scaled(insets.top), scaled(insets.right), scaled(insets.bottom)};
    const Shape full[] = {
        {"16x9", 1920, 1080}, {"20x9", 2400, 1080}, {"4x3", 1440, 1080}, {"9x16", 1080, 1920}};
    int failures = 0;
    for (Shape shape : full) {
        shape.width = scaled(shape.width);
        shape.height = scaled(shape.height);
        for (const Shot& shot : Shots()) {
            const std::string name = std::string(shot.name) + "-" + shape.name + suffix;
            const std::string dir = tmpRoot + "/" + name;
            const std::string file = out + "/" + name + ".png";
            std::filesystem::create_directories(dir);
            // Each picture from a fresh start: the game keeps process-wide state that one run would carry
            // into the next.
            const pid_t pid = fork();
            if (pid == 0) _exit(TakeShot(shot, shape, insets, dir, file));
            int status = 0;
            waitpid(pid, &status, 0);
            const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!ok) ++failures;
            std::printf("%s %s\n", file.c_str(), ok ? "" : "FAILED");
        }
    }
    std::filesystem::remove_all(tmpRoot);
    return failures == 0 ? 0 : 1;
}
