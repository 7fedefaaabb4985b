#include "GameStart.h"

#include "AppOptions.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Resources.h"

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
    // The game's shell (loading screen, first-run story, home, maps) starts here once it exists; until
    // then a plain start shows the sample scene and a map cannot be opened.
    if (options.map) {
        Log::Error("--map: the game's maps cannot be opened yet (the game shell is not built)");
        return false;
    }
    Log::Info("the game's shell is not built yet: showing Samples/Showcase");
    return OpenScene(engine, "Samples/Showcase");
}
