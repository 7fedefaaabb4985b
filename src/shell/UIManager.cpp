/*
 * Turns the game's requests into canvas panels being activated or deactivated, and passes over a
 * panel reference that is not set. Awake ties the HUD to the checkpoint and demonstration events,
 * prepares the end screens and the back key, and ends by subscribing to the level flow. Methods
 * that carry data hand it to the panel's behaviour just before or just after activating it.
 * Winning or losing a map also sends a level log entry, whose first-or-again status is kept in
 * Settings.
 */
#include "shell/UIManager.h"

#include "core/GameConstants.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "meta/ClaimNewCannonSkin.h"
#include "meta/ClaimNewSkinPanel.h"
#include "meta/GetNewSkinPanel.h"
#include "platform/FieldVisitor.h"
#include "platform/Settings.h"
#include "powerups/offers/UnlockPanel.h"
#include "screens/ContinuePanel.h"
#include "screens/ContinuePanelVer2.h"
#include "screens/GamePlayPanel.h"
#include "screens/PausePanel.h"
#include "screens/PrivacyPanel.h"
#include "screens/RateUsPanel.h"
#include "screens/TapGuard.h"
#include "screens/TutorialBlackPanel.h"
#include "screens/WinPanel.h"
#include "services/VantorChecking.h"
#include "shell/BackKey.h"
#include "shell/ComicPanel.h"
#include "shell/HomePanel.h"
#include "shell/SelectLevelPanel.h"
#include "shell/SettingPanel.h"
#include "shell/TapOnScreenPanel.h"
#include "world/MapController.h"

void UIManager::Fields(FieldVisitor& v) {
    v.Field("loadingPanel", loadingPanel);
    v.Field("homePanel", homePanel);
    v.Field("gamePlayPanel", gamePlayPanel);
    v.Field("winPanel", winPanel);
    v.Field("selectLevelPanel", selectLevelPanel);
    v.Field("pausePanel", pausePanel);
    v.Field("settingPanel", settingPanel);
    v.Field("continuePanel", continuePanel);
    v.Field("continuePanelVer2", continuePanelVer2);
    v.Field("losePanel", losePanel);
    v.Field("claimPowerupPanel", claimPowerupPanel);
    v.Field("spinPanel", spinPanel);
    v.Field("questPanel", questPanel);
    v.Field("invisiblePanel", invisiblePanel);
    v.Field("shopPanel", shopPanel);
    v.Field("unlockPanel", unlockPanel);
    v.Field("tutorialBlackPanel", tutorialBlackPanel);
    v.Field("tapOnScreenPanel", tapOnScreenPanel);
    v.Field("comicPanel", comicPanel);
    v.Field("tutorialPanel", tutorialPanel);
    v.Field("getNewSkinPanel", getNewSkinPanel);
    v.Field("claimNewSkinPanel", claimNewSkinPanel);
    v.Field("claimNewCannonSkin", claimNewCannonSkin);
    v.Field("rateUsPanel", rateUsPanel);
    v.Field("privacyPanel", privacyPanel);
    v.Field("solutionPanel", solutionPanel);
}

void UIManager::Awake() {
    // The HUD opens whenever a map's checkpoint stands ready.
    GameEvents::Get()
        .onCheckpointReady.Subscribe([this](const CheckpointReady&) { SetActiveGamePlay(true); })
        .AddTo(gameObject());
    // The end screens open by themselves, under a finger that may be about to tap what stood there before.
    for (GameObject* end : {winPanel.Get(), losePanel.Get(), continuePanel ? &continuePanel->gameObject() : nullptr,
                            continuePanelVer2 ? &continuePanelVer2->gameObject() : nullptr})
        if (end && !end->GetComponent<TapGuard>()) end->AddComponent<TapGuard>();
    // Added only when the object has none, so a canvas that already carries a BackKey does not get
    // a second.
    if (!GetComponent<BackKey>()) gameObject().AddComponent<BackKey>();
    // A demonstration starts and ends without the HUD (and starts without the powerup offer); the map
    // reloads behind it and the checkpoint brings the HUD back.
    GameEvents::Get()
        .onDemonstration.Subscribe([this](bool on) {
            SetActive(solutionPanel, on);
            if (on) SetActiveClaimPowerup(false);
            SetActiveGamePlay(false);
        })
        .AddTo(gameObject());
    ListenToFlow();
}

void UIManager::SetActive(const Ref<GameObject>& panel, bool active) {
    if (panel) panel->SetActive(active);
}

// Takes typed panels as plain component pointers (callers pass Get()) and switches the whole
// object that carries the behaviour, not the behaviour alone.
void UIManager::SetActive(Component* panel, bool active) {
    if (panel) panel->gameObject().SetActive(active);
}

// With no loading panel the action is not run at all, so a caller that needs it run must check
// first, as the loadingRequested listener does.
void UIManager::ShowLoading(std::function<void()> action, LoadingPanel::CheckLoadDone checkLoadDone) {
    if (loadingPanel) loadingPanel->SetAction(std::move(action), std::move(checkLoadDone));
}

void UIManager::ShowTutorialBlack(Button& button, bool flipPointer) {
    if (!tutorialBlackPanel) return;
    tutorialBlackPanel->gameObject().SetActive(true);
    tutorialBlackPanel->Lift(button, flipPointer);
}

void UIManager::ShowClaimNewSkin(const DataSkin& skin) {
    if (!claimNewSkinPanel) return;
    claimNewSkinPanel->gameObject().SetActive(true);
    claimNewSkinPanel->SetSkin(skin);
}

void UIManager::ShowClaimNewCannonSkin(int idSkin) {
    if (!claimNewCannonSkin) return;
    claimNewCannonSkin->gameObject().SetActive(true);
    claimNewCannonSkin->SetSkin(idSkin);
}

// The row is filled in before activation, so the panel never opens on an earlier powerup's data.
// An object without an UnlockPanel is still opened, only not filled.
void UIManager::ShowUnlockPowerup(const DataUnlockPowerup& row) {
    GameObject* panel = unlockPanel.Get();
    if (!panel) return;
    if (auto* unlock = panel->GetComponent<UnlockPanel>()) unlock->Show(row);
    panel->SetActive(true);
}

void UIManager::HideTutorialBlack() { SetActive(tutorialBlackPanel.Get(), false); }
bool UIManager::IsTutorialBlackShown() const {
    return tutorialBlackPanel && tutorialBlackPanel->gameObject().activeSelf();
}
void UIManager::SetActiveHome(bool active) { SetActive(homePanel.Get(), active); }
// Hiding touches the HUD alone: an open powerup offer stays, so a caller that wants it gone hides
// it too, as the demonstration listener does. Showing adds the offer only from firstPowerupMap on:
// if that were 5, map 4 would open the HUD by itself and map 5 the HUD with the offer. Without a
// GameManager or a map the HUD also opens alone.
void UIManager::SetActiveGamePlay(bool active) {
    if (gamePlayPanel) gamePlayPanel->gameObject().SetActive(active);
    if (!active || IsOpen(tutorialPanel)) return;
    const GameManager* game = GameManager::Instance();
    if (game && game->isDemonstration) return;  // a demonstration uses no powerup
    const MapController* map = game ? game->mapController.Get() : nullptr;
    if (map && map->mapId >= GameConstants::firstPowerupMap) SetActiveClaimPowerup(true);
}

void UIManager::HideGamePlayButtons() {
    if (gamePlayPanel) gamePlayPanel->HideGamePlayButtons();
}

void UIManager::ShowGamePlayButton() {
    if (gamePlayPanel) gamePlayPanel->ShowFastForwardButton();
}

// Stars are set before activation, so the screen opens with the right count. The log is sent even
// when there is no win panel, and it needs both GameManager and VantorChecking to exist.
void UIManager::ShowWin(int stars, bool toSelectLevel) {
    if (WinPanel* win = winPanel ? winPanel->GetComponent<WinPanel>() : nullptr) {
        win->SetStars(stars);
        win->gameObject().SetActive(true);
        win->SetGoToLevelList(toSelectLevel);
    }
    const GameManager& game = *GameManager::Instance();
    // GetWinStatus also stores the map's mark, so call it once per win; an extra call would turn a
    // first win into WinAgain.
    VantorChecking::Instance()->LogLevel(game.currentMap, game.playTime, 0, "normal", GetWinStatus(game.currentMap));
}

void UIManager::SetActiveSelectLevel(bool active) { SetActive(selectLevelPanel.Get(), active); }
void UIManager::SetActivePause(bool active) { SetActive(pausePanel.Get(), active); }
void UIManager::SetActiveSetting(bool active) { SetActive(settingPanel.Get(), active); }
void UIManager::ShowContinue(bool isCoinVariant) {
    if (!continuePanel) return;
    continuePanel->Show(isCoinVariant);
    continuePanel->gameObject().SetActive(true);
}

void UIManager::SetActiveContinueVer2(bool active) { SetActive(continuePanelVer2.Get(), active); }

// Like ShowWin, this needs GameManager and VantorChecking to exist and marks the map as a side
// effect, here under the fail prefix.
void UIManager::ShowLose() {
    GameManager& game = *GameManager::Instance();
    VantorChecking::Instance()->LogLevel(game.currentMap, game.playTime, 0, "normal", GetFailStatus(game.currentMap));
    SetActive(losePanel, true);
}

void UIManager::SetActiveShop(bool active) { SetActive(shopPanel, active); }
void UIManager::SetActiveClaimPowerup(bool active) { SetActive(claimPowerupPanel, active); }

void UIManager::SetActiveInvisiblePanel(bool active, float autoHideSeconds) {
    SetActive(invisiblePanel, active);
    // The old timer is stopped on every call, or it would lift a newer blocker early: shown for 3
    // s at second 0 and again at second 2, the blocker must lift at second 5, not 3.
    invisiblePanelRoutine.Stop();
    if (active) invisiblePanelRoutine = StartRoutine(*this, DelaySetActiveInvisiblePanel(autoHideSeconds));
}

Routine UIManager::DelaySetActiveInvisiblePanel(float seconds) {
    // Real time: a blocker shown while the game is stopped must still lift.
    co_await WaitForSecondsRealtime{seconds};
    // This call also stops the handle of the routine it runs in, so keep it the last statement
    // here.
    SetActiveInvisiblePanel(false, 0);
}

// A timer still pending from SetActiveInvisiblePanel will hide a blocker shown here when it runs
// out; with none pending, the blocker stays until it is hidden explicitly.
void UIManager::SetInvisiblePanel(bool active) { SetActive(invisiblePanel, active); }
void UIManager::ShowSpin() { SetActive(spinPanel, true); }
void UIManager::SetActiveQuest(bool active) { SetActive(questPanel, active); }

void UIManager::ShowTapOnScreen(std::function<void()> action) {
    if (!tapOnScreenPanel) return;
    // Set even when empty, so the action of an earlier use cannot run again on this tap.
    tapOnScreenPanel->SetAction(std::move(action));
    tapOnScreenPanel->gameObject().SetActive(true);
}

void UIManager::ShowComic() {
    if (comicPanel) comicPanel->gameObject().SetActive(true);
}

void UIManager::ShowGetNewSkin() { SetActive(getNewSkinPanel.Get(), true); }

// Only the key's presence counts; the stored 1 is never read. For map 7 the first win finds no
// KEY_DATA_WIN_MAP7, stores it and gives "FirstWin"; the next finds it and gives "WinAgain". Wins
// and losses have separate prefixes, so a map lost first and then won still reports "FirstWin".
std::string UIManager::Mark(const char* prefix, int map, LevelLogResult first, LevelLogResult again) {
    const std::string key = prefix + std::to_string(map);
    Settings& store = Settings::Current();
    if (store.HasKey(key)) return KEnum::Name(again);
    store.SetInt(key, 1);
    return KEnum::Name(first);
}

std::string UIManager::GetWinStatus(int map) {
    return Mark(kWinKeyPrefix, map, LevelLogResult::FirstWin, LevelLogResult::WinAgain);
}

std::string UIManager::GetFailStatus(int map) {
    return Mark(kFailKeyPrefix, map, LevelLogResult::FirstFail, LevelLogResult::FailAgain);
}
