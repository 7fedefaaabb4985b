#include "GameStart.h"

#include "AppOptions.h"
#include "core/GameManager.h"
#include "core/KCouroutine.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "shell/LoadingPanel.h"
#include "shell/ShellStart.h"

namespace {

// A template previewed alone gets a camera if it brings none, so its world part is seen.
void EnsureMainCamera(Engine& engine) {
    if (Camera::main()) return;
    GameObject& object = engine.scene().CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0, 0, -10});
    object.AddComponent<Camera>();
}

bool OpenScene(Engine& engine, const std::string& path) {
    auto loaded = Resources::TryLoad(path);
    if (!loaded) {
        Log::Error("--scene " + path + ": " + loaded.error());
        return false;
    }
    Instantiate(**loaded);
    EnsureMainCamera(engine);
    return true;
}

}  // namespace

bool GameStart(Engine& engine, const AppOptions& options) {
    if (!options.scene.empty()) return OpenScene(engine, options.scene);
    // As a phone starts: the managers, then the loading screen, then the first-run story or home.
    LoadingPanel::directMapStart = options.map.has_value();
    if (!StartShell()) return false;
    if (options.map) {
        // A map opened directly goes through the same loading flow as a level button, once the loading
        // screen has made its own start-up choice (its first frame), so the map's load replaces it.
        GameManager* game = GameManager::Instance();
        if (!game) return false;
        if (*options.map > GameManager::MAX_MAP) {
            Log::Error("--map " + std::to_string(*options.map) + ": there is no such map (the last is " +
                       std::to_string(GameManager::MAX_MAP) + ")");
            return false;
        }
        if (options.hardMode) game->SetCurrentMode(Mode::Hard);
        const int map = *options.map;
        KCouroutine::DelayOneFrame([map] {
            if (GameManager* manager = GameManager::Instance()) manager->LoadMap(map);
        });
    }
    return true;
}
