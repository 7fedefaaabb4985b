/*
 * Loads the managers and the canvas, then creates both as objects that outlive scene changes. Both
 * loads are checked before either is instantiated, so a failed one leaves nothing half built: the
 * first error is logged and the caller gets false.
 */
#include "shell/ShellStart.h"

#include "platform/Engine.h"
#include "platform/Instantiate.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {
constexpr const char* kManagers = "Manager/Managers";
constexpr const char* kCanvas = "UI/Canvas";
}  // namespace

bool StartShell() {
    auto managers = Resources::TryLoad(kManagers);
    auto canvas = Resources::TryLoad(kCanvas);
    for (const auto* loaded : {&managers, &canvas})
        if (!*loaded) {
            Log::Error("the game cannot start: " + loaded->error());
            return false;
        }
    Scene& scene = Engine::Current().scene();
    // Managers first: the canvas's panels reach them as they wake.
    scene.DontDestroyOnLoad(Instantiate(**managers));
    scene.DontDestroyOnLoad(Instantiate(**canvas));
    return true;
}
