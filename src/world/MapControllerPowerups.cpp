// The map controller's share of the area powerups: it hands the chilling cloud, the rain and the
// earthquake to every structure controller, and shakes the camera for the earthquake.
#include "core/GameConstants.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/KCouroutine.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "powerups/StructurePowerups.h"
#include "services/AudioManager.h"
#include "world/LoadObjControl.h"
#include "world/MapController.h"

// AddTo ties each subscription to the map's game object, because the handlers capture this. They
// walk structures when the event fires, so the list as it stands then is what counts, and empty
// refs are skipped.
void MapController::SubscribePowerups() {
    auto& events = GameEvents::Get();
    events.onChillingCloudBurst
        .Subscribe([this](const CloudBurst&) {
            for (const Ref<LoadObjControl>& structure : structures)
                if (LoadObjControl* s = structure.Get()) StructurePowerups::Freeze(*s);
        })
        .AddTo(gameObject());
    events.onUseRain
        .Subscribe([this](const PowerupUsed&) {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayRain();
            // Worked out once per event, so the bananas of every structure start at one height.
            const float y = RainHeight();
            for (const Ref<LoadObjControl>& structure : structures)
                if (LoadObjControl* s = structure.Get()) StructurePowerups::RainBananas(*s, y);
        })
        .AddTo(gameObject());
    events.onUseEarthQuake.Subscribe([this](const PowerupUsed&) { PowerupEarthQuake(); }).AddTo(gameObject());
}

// The orthographic size is half the view's height: a size of 10 with viewOffset.y at 2 gives 10 +
// 2 - 1 = 11. Without a main camera the size counts as 0.
float MapController::RainHeight() const {
    const Camera* camera = Camera::main();
    return (camera ? camera->orthographicSize : 0.0f) + viewOffset.y - 1;
}

void MapController::PowerupEarthQuake() {
    ShakeMapCamera(GameConstants::quakeDuration);
    GameEvents::Get().earthQuakeButtonEnabled.Push(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEarthQuake();
    // Waits as long as the shake lasts, so the button comes back about when the camera settles.
    KCouroutine::DelayByTime(GameConstants::quakeDuration, Ref<GameObject>(&gameObject()),
                             [] { GameEvents::Get().earthQuakeButtonEnabled.Push(true); });
    for (const Ref<LoadObjControl>& structure : structures)
        if (LoadObjControl* s = structure.Get()) StructurePowerups::Quake(*s);
}

void MapController::ShakeMapCamera(float duration) {
    StartRoutine(*this, ShakeCamera(duration));
}

Routine MapController::ShakeCamera(float duration) {
    // Taken from cameraTarget rather than from the camera, which another shake may have displaced
    // at this moment.
    const Vector3 rest = cameraTarget.camPosition;
    GameManager* gm = GameManager::Instance();
    const AnimationCurve curve =
        gm ? gm->shakeCurve : AnimationCurve::Linear(0, GameConstants::shakeMax, 1, 0);
    // Each frame's offset starts from rest, so offsets never add up. With the fallback curve, 0.5
    // s into a 2 s shake reads the curve at 0.25 and moves each axis by at most 0.75 * shakeMax. A
    // duration of 0 skips the loop.
    for (float t = 0; t < duration;) {
        t += Time::deltaTime();
        const float s = curve.Evaluate(duration > 0 ? t / duration : 1);
        if (Camera* camera = Camera::main())
            camera->transform().SetPosition(
                {rest.x + Random::Range(-1.0f, 1.0f) * s, rest.y + Random::Range(-1.0f, 1.0f) * s, rest.z});
        co_await NextFrame{};
    }
    if (Camera* camera = Camera::main()) camera->transform().SetPosition(rest);
}
