/*
 * Runs the lose screen off the panel's active state: enabling it freezes time, reports the failure
 * and shows a banner, and disabling it restores time and hides the banner. The buttons therefore
 * close it through Hide, either at once or from a callback handed to the map loader or the
 * solution player. Managers are looked up at each use and may be absent.
 */
#include "screens/LosePanel.h"

#include "animals/TypeBird.h"
#include "core/GameManager.h"
#include "launcher/SolutionPlayer.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "powerups/PowerupManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "shell/UIManager.h"

void LosePanel::Fields(FieldVisitor& v) {
    v.Field("titleText", titleText);
    v.Field("homeButton", homeButton);
    v.Field("levelListButton", levelListButton);
    v.Field("replayButton", replayButton);
    v.Field("showMeButton", showMeButton);
    v.Asset("loseSound", loseSound);
}

void LosePanel::Awake() {
    if (homeButton)
        homeButton->onClick.AddListener(*this, [this] {
            // Hiding comes first, so OnDisable puts the time scale back to 1 and drops the banner
            // before the screens change and the map is cleared.
            Hide();
            UIManager* ui = UIManager::Instance();
            if (ui) ui->SetActiveHome(true);
            if (GameManager* game = GameManager::Instance()) game->ClearMap();
            if (ui) ui->SetActiveGamePlay(false);
        });
    if (levelListButton)
        levelListButton->onClick.AddListener(*this, [this] {
            Hide();
            UIManager* ui = UIManager::Instance();
            if (ui) ui->SetActiveSelectLevel(true);
            if (GameManager* game = GameManager::Instance()) game->ClearMap();
            if (ui) ui->SetActiveGamePlay(false);
        });
    if (replayButton)
        replayButton->onClick.AddListener(*this, [this] {
            GameManager* game = GameManager::Instance();
            if (!game) return;
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialReplay();
            if (UIManager* ui = UIManager::Instance()) ui->SetActiveGamePlay(false);
            if (AnalyticsManager* analytics = AnalyticsManager::Instance())
                analytics->LogLevelRestart(game->currentMap);
            // The callback may run after the panel is gone, so it holds a Ref that it can test
            // instead of a bare this. Until the loader calls back, the panel stays open and time
            // stays stopped.
            Ref<LosePanel> self(this);
            game->LoadMap(game->currentMap, [self] {
                if (self) self->Hide();
            });
        });
    if (showMeButton)
        showMeButton->onClick.AddListener(*this, [this] {
            // The panel is not hidden on the press itself; that waits until the solution player
            // runs this callback.
            Ref<LosePanel> self(this);
            if (SolutionPlayer* player = SolutionPlayer::Instance()) player->Begin([self] {
                if (self) self->Hide();
            });
        });
}

void LosePanel::OnEnable() {
    // Time stops before the GameManager check, so the game freezes even when there is no manager
    // and the rest of the opening is skipped.
    Time::SetTimeScale(0);
    GameManager* found = GameManager::Instance();
    if (!found) return;
    GameManager& game = *found;
    const int map = game.currentMap;
    if (titleText) titleText->SetText("Level " + std::to_string(map) + " failed ...");
    if (showMeButton) showMeButton->gameObject().SetActive(SolutionPlayer::Available(map, game.GetCurrentMode()));
    if (AudioManager* audio = AudioManager::Instance(); audio && !loseSound.empty())
        audio->PlaySfx(loseSound);
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
    if (PowerupManager* powerups = PowerupManager::Instance()) powerups->ResetMapPowerupUses(map);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->LogLevelFail(map, game.ComputeStars());
    game.SetLastLevelFail(map);
    // The front entry is the one remembered. The emptiness check is required because front() on an
    // empty container is undefined; with no entries, no call is made.
    if (!game.animalsNoSkill.empty())
        game.SetLastAnimalNotUseSkill(static_cast<int>(game.animalsNoSkill.front()));
}

void LosePanel::OnDisable() {
    Time::SetTimeScale(1);
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void LosePanel::Hide() {
    gameObject().SetActive(false);
}
