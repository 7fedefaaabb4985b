/*
 * Two game events start the recording, and AfterFrame, called after each tick, does the rest by
 * comparing the launch count and pointer state with what it saw before. The counter since_
 * restarts at each release, so waits, aim times and tap delays all come from it. The payload
 * helpers carry a script and its shot list as one string.
 */
#include "ShotRecorder.h"

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "launcher/Crossbow.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace {
constexpr const char* kShotsMark = "%%shots\n";
}

ShotRecorder::ShotRecorder() {
    mapStarted_ = GameEvents::Get().onMapStarted.Subscribe([this](int) {
        list_.stepCarry = Time::fixedStepCarry();
        list_.random = Random::Save();
        list_.hasRandom = true;
    });
    checkpointReady_ = GameEvents::Get().onCheckpointReady.Subscribe([this](const CheckpointReady&) {
        counting_ = true;
        // AfterFrame still runs for this frame and counts it if time advanced, so starting at -1
        // makes the first count come out as 0.
        since_ = Time::deltaTime() > 0 ? -1 : 0;
    });
}

void ShotRecorder::AfterFrame() {
    if (!counting_) return;
    if (Time::deltaTime() > 0) ++since_;
    GameManager* game = GameManager::Instance();
    Crossbow* bow = game ? game->crossbow.Get() : nullptr;
    if (!bow) return;
    if (bow->launchCount > launches_) {
        launches_ = bow->launchCount;
        ShotList::Shot shot;
        shot.wait = since_;
        // A press at count 30 and a release at 42 give wait 42 and aim 12; since_ then restarts as
        // this shot's tap clock.
        shot.aim = since_ - pressedAt_;
        shot.angle = bow->barrel ? bow->barrel->localRotation() : 0;
        list_.shots.push_back(shot);
        since_ = 0;
        return;
    }
    if (!Input::GetPointerDown()) return;
    // A press and release in one frame after a release is that shot's skill tap; a press alone starts aiming.
    if (!Input::GetPointerUp())
        pressedAt_ = since_;
    else if (!list_.shots.empty() && list_.shots.back().tapDelay == 0)
        list_.shots.back().tapDelay = since_;
}

std::string JoinPayload(const std::string& script, const std::string& shots) {
    return shots.empty() ? script : script + kShotsMark + shots;
}

void SplitPayload(const std::string& payload, std::string& script, std::string& shots) {
    // With no mark, at is npos and the whole payload becomes the script, which matches what
    // JoinPayload sends for an empty list.
    const size_t at = payload.find(kShotsMark);
    script = payload.substr(0, at);
    shots = at == std::string::npos ? std::string() : payload.substr(at + std::string(kShotsMark).size());
}

bool IsShotListFile(const std::string& path) {
    return path.size() > 6 && path.compare(path.size() - 6, 6, ".shots") == 0;
}
