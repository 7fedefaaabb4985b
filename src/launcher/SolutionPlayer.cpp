#include "launcher/SolutionPlayer.h"

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "launcher/Crossbow.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "services/AnalyticsManager.h"

namespace {
constexpr float kFrameDelta = 1.0f / 60.0f;

Result<ShotList> LoadList(int map, Mode mode) {
    auto text = Resources::TryLoadText(ShotList::ResourcePath(map, mode));
    if (!text) return Result<ShotList>::Fail(text.error());
    auto list = ShotList::Parse(*text);
    if (!list) Log::Error(ShotList::ResourcePath(map, mode) + ": " + list.error());
    return list;
}
}  // namespace

bool SolutionPlayer::Available(int map, Mode mode) {
    return map > 0 && Resources::FilePath(ShotList::ResourcePath(map, mode), {".shots"}).ok();
}

bool SolutionPlayer::Begin(std::function<void()> onStart) {
    GameManager* game = GameManager::Instance();
    if (!game || active_) return false;
    const int map = game->currentMap;
    auto list = map > 0 ? LoadList(map, game->GetCurrentMode()) : Result<ShotList>::Fail("no map");
    if (!list) {
        GameEvents::Get().onNotice.Push("No demonstration for this level");
        return false;
    }
    return Begin(std::move(*list), std::move(onStart));
}

bool SolutionPlayer::Begin(ShotList list, std::function<void()> onStart) {
    GameManager* game = GameManager::Instance();
    if (!game || active_ || list.shots.empty()) return false;
    const int map = game->currentMap;
    list_ = std::move(list);
    active_ = true;
    won_ = false;
    counting_ = false;
    next_ = 0;
    sinceRelease_ = 0;
    launchesSeen_ = 0;
    queuedRelease_ = -1;
    endAt_ = 0;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogSolutionWatch(map);
    game->isDemonstration = true;
    game->demonstrationTapFrame = -1;
    Time::SetFixedFrameDelta(kFrameDelta);
    // The recorded carry lines the physics steps up with the frames as they were when the solver played.
    mapStarted_ = GameEvents::Get().onMapStarted.Subscribe([this](int) {
        if (!active_) return;
        Time::SetFixedStepCarry(list_.stepCarry);
        if (list_.hasRandom) Random::Restore(list_.random);
    });
    checkpointReady_ = GameEvents::Get().onCheckpointReady.Subscribe([this](const CheckpointReady&) {
        if (!active_) return;
        counting_ = true;
        lastShotAt_ = Time::time();
        // This frame's own time is not part of the wait: LateUpdate is about to count it.
        sinceRelease_ = Time::deltaTime() > 0 ? -1 : 0;
    });
    GameEvents::Get().onDemonstration.Push(true);
    game->LoadMap(map, std::move(onStart));
    return true;
}

void SolutionPlayer::Finish() {
    if (!active_) return;
    active_ = false;
    counting_ = false;
    mapStarted_.Dispose();
    checkpointReady_.Dispose();
    Time::SetFixedFrameDelta(0);
    GameManager* game = GameManager::Instance();
    if (game) {
        game->isDemonstration = false;
        game->demonstrationTapFrame = -1;
    }
    GameEvents::Get().onDemonstration.Push(false);
    if (!game) return;
    game->LoadMap(game->currentMap);
}

void SolutionPlayer::Update() {
    if (!active_) return;
    GameManager* game = GameManager::Instance();
    if (!game) return;
    if (!won_ && counting_ && game->isMapWon) {
        won_ = true;
        endAt_ = Time::realtimeSinceStartup() + kWinShownSeconds;
        Log::Info("Demonstration of map " + std::to_string(game->currentMap) + " won");
    }
    if (won_ && Time::realtimeSinceStartup() >= endAt_) {
        Finish();
        return;
    }
    // Off its line (a game changed since the list was made) it ends rather than wait for ever.
    if (!won_ && counting_ && Time::time() - lastShotAt_ > kGiveUpSeconds) {
        Log::Warning("Demonstration of map " + std::to_string(game->currentMap) + " ended without the win");
        Finish();
    }
}

// Runs at the end of each frame and arranges what the next frame does, so the launcher and the animals
// find their press, release and tap due when their own Update runs.
void SolutionPlayer::LateUpdate() {
    GameManager* game = GameManager::Instance();
    if (!active_ || !counting_ || !game || game->isMapWon) return;
    Crossbow* bow = game->crossbow.Get();
    if (!bow) return;
    if (Time::deltaTime() > 0) ++sinceRelease_;
    if (bow->launchCount > launchesSeen_) {
        launchesSeen_ = bow->launchCount;
        sinceRelease_ = 0;
        lastShotAt_ = Time::time();
        Log::Info("Demonstration shot " + std::to_string(next_ + 1) + " of " + std::to_string(list_.shots.size()));
        ++next_;
        queuedRelease_ = -1;
    } else if (queuedRelease_ >= 0 && Time::frameCount() >= queuedRelease_) {
        queuedRelease_ = -1;  // nothing was loaded to release: the shot goes again as soon as it can
    }
    if (Time::timeScale() <= 0) return;
    const int64_t nextFrame = Time::frameCount() + 1;
    // The tap of the shot just released.
    if (next_ > 0 && list_.shots[next_ - 1].tapDelay == sinceRelease_ + 1) game->demonstrationTapFrame = nextFrame;
    if (queuedRelease_ >= 0 || next_ >= list_.shots.size()) return;
    const ShotList::Shot& shot = list_.shots[next_];
    if (shot.wait - shot.aim > sinceRelease_ + 1) return;
    queuedRelease_ = nextFrame + shot.aim;
    bow->QueueScriptedShot(shot.angle, nextFrame, queuedRelease_);
}
