/*
 * Keeps the HUD in step with the loaded map: events for defeats, rescues and score lead to the
 * counters, the score bar and the star markers, while OnEnable resets them all for a new map. The
 * powerup bar is opened and closed through SlideHandle, which moves the handle between its home
 * position, where the bar is closed, and kBarTravel to the left of it. The fast-forward button
 * leads through a timed routine to one of GameManager's two out-of-animals calls.
 */
#include "screens/GamePlayPanel.h"

#include <algorithm>
#include <string>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "launcher/Crossbow.h"
#include "platform/AudioMixer.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "powerups/PowerupManager.h"
#include "services/AdsManager.h"
#include "shell/UIManager.h"
#include "world/MapController.h"

namespace {
MapController* LoadedMap() {
    GameManager* game = GameManager::Instance();
    return game ? game->mapController.Get() : nullptr;
}
}  // namespace

void GamePlayPanel::Fields(FieldVisitor& v) {
    v.Field("pauseButton", pauseButton);
    v.Field("enemyCountText", enemyCountText);
    v.Field("friendCountText", friendCountText);
    v.Field("powerupBar", powerupBar);
    v.Field("fastForwardButton", fastForwardButton);
    v.Field("scoreText", scoreText);
    v.Field("scoreFill", scoreFill);
    v.Field("starMarkers", starMarkers);
    v.Asset("starReachedMaterial", starReachedMaterial);
    v.Asset("starNotReachedMaterial", starNotReachedMaterial);
    v.Field("gameplaySnapshot", gameplaySnapshot);
    v.Field("powerupHandle", powerupHandle);
    v.Field("scoreBarWidth", scoreBarWidth);
}

void GamePlayPanel::Awake() {
    if (powerupHandle) {
        Transform& handle = powerupHandle->transform();
        // Must be read before the handle is moved below, as both the open and the closed position
        // are worked out from it.
        handleHomeX = handle.localPosition().x;
        // The bar starts out, as every later map finds it after the HUD last closed.
        const Vector3 local = handle.localPosition();
        handle.SetLocalPosition({handleHomeX - kBarTravel, local.y, local.z});
    }
    GameEvents& events = GameEvents::Get();
    // The lists drop the defeated enemy or freed friend during this same push: count them a frame later.
    auto refreshLater = [this] {
        // A hidden HUD skips the recount, because OnEnable counts afresh when it is next shown.
        if (gameObject().activeInHierarchy()) StartRoutine(*this, RefreshCountersNextFrame());
    };
    events.onEnemyDefeated.Subscribe([refreshLater](Enemy*) { refreshLater(); }).AddTo(gameObject());
    events.onFriendRescued.Subscribe([refreshLater](Friend*) { refreshLater(); }).AddTo(gameObject());
    events.showPowerupBar
        .Subscribe([this](bool show) {
            if (powerupBar) powerupBar->SetActive(show);
        })
        .AddTo(gameObject());
    events.onScoreChanged.Subscribe([this](int score) { OnScoreChanged(score); }).AddTo(gameObject());

    if (pauseButton)
        pauseButton->onClick.AddListener(*this, [] {
            if (GameManager* game = GameManager::Instance()) game->isGameplayInput = false;
            if (UIManager* ui = UIManager::Instance()) ui->SetActivePause(true);
        });
    if (powerupHandle) powerupHandle->onClick.AddListener(*this, [this] { PressPowerupHandle(); });
    if (fastForwardButton) fastForwardButton->onClick.AddListener(*this, [this] { PressFastForward(); });
}

void GamePlayPanel::OnEnable() {
    if (AdsManager::ShowBannerInGame() == 1)
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
    GameManager* game = GameManager::Instance();
    if (game) {
        game->isGameplayInput = true;
        game->isMapWon = false;
        // Defeated enemies and freed friends fly to these counters.
        game->enemyIcon = enemyCountText ? enemyCountText->transform().parent() : nullptr;
        game->friendIcon = friendCountText ? friendCountText->transform().parent() : nullptr;
    }
    if (scoreText) scoreText->SetText("0");

    const bool practice = game && game->isPracticeMap;
    const PowerupManager* powerups = PowerupManager::Instance();
    const bool anyUnlocked = powerups && powerups->CountUnlockedPowerups() > 0;
    // A practice map shows the handle even to a player who has unlocked nothing yet.
    if (powerupHandle) powerupHandle->gameObject().SetActive(practice || anyUnlocked);

    if (fastForwardButton) fastForwardButton->gameObject().SetActive(false);
    if (pauseButton) pauseButton->gameObject().SetActive(true);
    RefreshCounters();
    fillTween_.Kill();
    if (scoreFill) scoreFill->SetFillAmount(0);
    for (int i = 0; i < static_cast<int>(starMarkers.size()); ++i) SetStarMaterial(i, false);

    // Each star's score is its fraction of the map's maximum: a fraction of 0.5 with a maxScore of
    // 1000 gives 500. Cleared first, so a fraction the map does not supply, or a missing map,
    // leaves 0 and not the last map's score.
    starScores = {};
    if (const MapController* map = LoadedMap())
        for (size_t i = 0; i < starScores.size() && i < map->starFractions.size(); ++i)
            starScores[i] = map->starFractions[i] * static_cast<float>(map->maxScore);
    // The third marker stays at the bar's end; the first two sit at their share of it, yet never closer
    // than a marker's width to the next one (close star scores would stack them).
    float nextX = scoreBarWidth + kMarkerOffsetX;
    // Goes from right to left because each marker is limited by the one after it. Suppose a width
    // of 300, no offset, a gap of 40 and star scores of 500, 900 and 1000: the second marker's
    // share is 270 but it is held at 260, and the first stays at its share of 150.
    for (int i = 1; i >= 0; --i) {
        Image* marker = static_cast<size_t>(i) < starMarkers.size() ? starMarkers[static_cast<size_t>(i)].Get() : nullptr;
        // A third score of 0 would be a division by zero below, so the markers then keep their
        // places.
        if (!marker || starScores[2] <= 0) continue;
        const float share = starScores[static_cast<size_t>(i)] / starScores[2] * scoreBarWidth + kMarkerOffsetX;
        const float x = std::min(share, nextX - kMarkerGap);
        const Vector3 local = marker->transform().localPosition();
        marker->transform().SetLocalPosition({x, kMarkerY, local.z});
        nextX = x;
    }

    GameEvents& events = GameEvents::Get();
    // Powerup buttons listen to these channels, so each opening of the HUD sets which of them can
    // be pressed.
    events.strengthPotionButtonEnabled.Push(false);
    events.tntButtonEnabled.Push(false);
    events.chillingCloudButtonEnabled.Push(false);
    events.rainButtonEnabled.Push(true);
    events.earthQuakeButtonEnabled.Push(true);
}

void GamePlayPanel::OnDisable() {
    if (powerupBar) powerupBar->SetActive(true);
    // Replaces any slide under way with one to the open position that does not hide the bar, so
    // the next map finds it open.
    SlideHandle(handleHomeX - kBarTravel, false);
    if (GameManager* game = GameManager::Instance()) game->isGameplayInput = false;
    if (!gameplaySnapshot.empty()) TransitionToSnapshot(gameplaySnapshot, kSnapshotSeconds);
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void GamePlayPanel::ShowFastForwardButton() {
    if (fastForwardButton) fastForwardButton->gameObject().SetActive(true);
}

void GamePlayPanel::HideGamePlayButtons() {
    if (pauseButton) pauseButton->gameObject().SetActive(false);
    if (powerupBar) powerupBar->SetActive(false);
    if (fastForwardButton) fastForwardButton->gameObject().SetActive(false);
}

void GamePlayPanel::ClosePowerupBarLater() {
    // The routine is started only on an active HUD, so a call that comes while it is hidden has no
    // effect.
    if (gameObject().activeInHierarchy()) StartRoutine(*this, CloseBarLater());
}

Routine GamePlayPanel::CloseBarLater() {
    // Counts game time, unlike the offer panel's own wait, so a stopped clock also holds the bar
    // open.
    co_await WaitForSeconds{kCloseBarDelay};
    SlideHandle(handleHomeX, true);
}

void GamePlayPanel::SetEnemyCount(int count) {
    if (enemyCountText) enemyCountText->SetText(std::to_string(count));
    RetractBarIfCheckpointClear();
}

void GamePlayPanel::SetFriendCount(int count) {
    if (friendCountText) friendCountText->SetText(std::to_string(count));
    RetractBarIfCheckpointClear();
}

void GamePlayPanel::SetStarMaterial(int index, bool reached) {
    // Callers pass indexes up to 2 whatever the length of starMarkers, so the range is checked
    // here.
    if (index < 0 || index >= static_cast<int>(starMarkers.size())) return;
    if (Image* marker = starMarkers[index].Get())
        marker->SetSprite(reached ? starReachedMaterial : starNotReachedMaterial);
}

void GamePlayPanel::RefreshCounters() {
    const MapController* map = LoadedMap();
    if (!map) return;
    SetEnemyCount(static_cast<int>(map->enemies.size()));
    SetFriendCount(static_cast<int>(map->friends.size()));
}

Routine GamePlayPanel::RefreshCountersNextFrame() {
    co_await NextFrame{};
    RefreshCounters();
}

// Looks at the map's lists and not at the number just set, so both must be empty. RefreshCounters
// can get here twice in a row; the second slide simply replaces the first.
void GamePlayPanel::RetractBarIfCheckpointClear() {
    const MapController* map = LoadedMap();
    if (map && map->enemies.empty() && map->friends.empty()) SlideHandle(handleHomeX, true);
}

// The bar is full at the third star's score: with that at 900, a score of 450 aims for 0.5.
void GamePlayPanel::OnScoreChanged(int score) {
    if (scoreText) scoreText->SetText(std::to_string(score));
    if (!scoreFill) return;
    // Before the map's scores are known (the 0 pushed when a map starts loading) the bar stays empty.
    const float target = starScores[2] > 0 ? static_cast<float>(score) / starScores[2] : 0;
    // An earlier fill still running would pull the bar towards its old target, so it is ended and
    // the new one starts from the fill reached so far.
    fillTween_.Kill();
    Ref<GamePlayPanel> self(this);
    fillTween_ =
        Tweens::Number(scoreFill->fillAmount(), target, kScoreFillSeconds, [self, score](float fill) {
            if (!self || !self->scoreFill) return;
            self->scoreFill->SetFillAmount(fill);
            // Compared with the score itself and not with the moving fill, so a star changes at
            // the tween's first step and does not wait for the bar to reach its marker.
            for (int i = 0; i < 3; ++i)
                self->SetStarMaterial(i, self->starScores[i] <= static_cast<float>(score));
        }).SetLink(gameObject());
}

void GamePlayPanel::PressPowerupHandle() {
    const GameManager* game = GameManager::Instance();
    if (game && game->isPracticeMap) return;
    // The bar's active flag serves as the open state. It stays set until a closing slide ends, so
    // a second press during that slide closes again and does not reopen.
    if (powerupBar && powerupBar->activeSelf()) {
        SlideHandle(handleHomeX, true);
        return;
    }
    if (powerupBar) powerupBar->SetActive(true);
    SlideHandle(handleHomeX - kBarTravel, false);
}

void GamePlayPanel::PressFastForward() {
    // Hidden at once so that a second press cannot start another OutOfAnimalsLater.
    if (fastForwardButton) fastForwardButton->gameObject().SetActive(false);
    SlideHandle(kFastForwardHandleX, false);
    Time::SetTimeScale(kFastForwardScale);
    StartRoutine(*this, OutOfAnimalsLater());
}

Routine GamePlayPanel::OutOfAnimalsLater() {
    // Game seconds, which the raised time scale shortens: at a scale of 2, a wait of 4 would take
    // 2 real seconds.
    co_await WaitForSeconds{kFastForwardSeconds};
    GameManager* game = GameManager::Instance();
    // The map may have gone during the wait; without a crossbow there is no round left to end.
    if (!game || !game->crossbow) co_return;
    if (game->GetCanSelectCharIfLose() != 0)
        game->OnOutOfAnimalsVer2();
    else
        game->OnOutOfAnimals();
}

// Only one slide lives at a time, so a new direction takes over from the old one. With hideBar the
// bar is switched off when the handle arrives, not when it sets out, and the callback tests its
// own Ref because the bar may be gone by then.
void GamePlayPanel::SlideHandle(float x, bool hideBar) {
    if (!powerupHandle) return;
    handleTween_.Kill();
    Ref<GameObject> bar = powerupBar;
    handleTween_ = Tweens::LocalMoveX(powerupHandle->transform(), x, kSlideSeconds)
                       .SetLink(powerupHandle->gameObject())
                       .OnComplete([bar, hideBar] {
                           if (hideBar && bar) bar->SetActive(false);
                       });
}
