/*
 * Pauses and resumes through the panel's active state: OnEnable shows the banner and sets the time
 * scale to 0, and OnDisable sets it to 1, hides the banner and gives input back to the launcher.
 * The buttons close the panel through Hide, either at once or from a callback given to the map
 * loader, the ads manager or the solution player. Anything that deactivates the panel therefore
 * also resumes the game.
 */
#include "screens/PausePanel.h"

#include "core/GameManager.h"
#include "launcher/SolutionPlayer.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "shell/UIManager.h"

void PausePanel::Fields(FieldVisitor& v) {
    v.Field("titleText", titleText);
    v.Field("homeButton", homeButton);
    v.Field("levelListButton", levelListButton);
    v.Field("replayButton", replayButton);
    v.Field("resumeButton", resumeButton);
    v.Field("skipButton", skipButton);
    v.Field("showMeButton", showMeButton);
}

std::string PausePanel::Title(int mapId) {
    // The suffix belongs to the numbered branch alone, so an id of 0 or below gives "Level
    // Training" without " paused".
    return "Level " + (mapId <= 0 ? std::string("Training") : std::to_string(mapId) + " paused");
}

void PausePanel::Awake() {
    if (homeButton)
        homeButton->onClick.AddListener(*this, [this] {
            UIManager* ui = UIManager::Instance();
            if (ui) {
                ui->SetActiveHome(true);
                ui->SetActiveGamePlay(false);
            }
            if (GameManager* game = GameManager::Instance()) game->ClearMap();
            // Hidden last, so the time scale stays 0 until the home screen has been requested and
            // the map cleared.
            Hide();
        });
    if (levelListButton)
        levelListButton->onClick.AddListener(*this, [this] {
            Hide();
            if (GameManager* game = GameManager::Instance()) game->ClearMap();
            if (UIManager* ui = UIManager::Instance()) {
                ui->SetActiveSelectLevel(true);
                ui->SetActiveGamePlay(false);
            }
        });
    if (replayButton)
        replayButton->onClick.AddListener(*this, [this] {
            GameManager* game = GameManager::Instance();
            if (!game) return;
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialReplay();
            Ref<PausePanel> self(this);
            // The panel stays open, with time stopped, until the loader calls back. The HUD call
            // sits outside the self check, so it is made even if the panel is gone by then.
            game->LoadMap(game->currentMap, [self] {
                if (self) self->Hide();
                if (UIManager* ui = UIManager::Instance()) ui->SetActiveGamePlay(false);
            });
        });
    if (resumeButton) resumeButton->onClick.AddListener(*this, [this] { Hide(); });
    if (skipButton)
        skipButton->onClick.AddListener(*this, [this] {
            // Without an ads manager the press does nothing: the skip is granted only inside the
            // reward callback.
            AdsManager* ads = AdsManager::Instance();
            if (!ads) return;
            Ref<PausePanel> self(this);
            ads->ShowVideoReward(
                [self] {
                    // Hidden before WinMap, so that OnDisable's time scale of 1 can't overwrite
                    // one set while the win is handled.
                    if (self) self->Hide();
                    GameManager* game = GameManager::Instance();
                    if (!game) return;
                    game->WinMap();
                    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
                        analytics->LogLevelSkip(game->currentMap);
                },
                AnalyticsManager::RewardFor::SkipLevel);
        });
    if (showMeButton)
        showMeButton->onClick.AddListener(*this, [this] {
            AdsManager* ads = AdsManager::Instance();
            if (!ads) return;
            Ref<PausePanel> self(this);
            ads->ShowVideoReward(
                [self] {
                    // Two callbacks are chained here: the reward starts the demonstration, and the
                    // player's own callback then hides the panel. Each holds the Ref, since the
                    // panel may be gone by the time either runs.
                    if (SolutionPlayer* player = SolutionPlayer::Instance()) player->Begin([self] {
                        if (self) self->Hide();
                    });
                },
                AnalyticsManager::RewardFor::ShowSolution);
        });
}

void PausePanel::OnEnable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
    Time::SetTimeScale(0);
    if (const GameManager* game = GameManager::Instance()) {
        if (titleText) titleText->SetText(Title(game->GetCurrentMapId()));
        // The button is offered only when the map has a solution for the current mode, so no video
        // is watched for nothing.
        if (showMeButton)
            showMeButton->gameObject().SetActive(SolutionPlayer::Available(game->currentMap, game->GetCurrentMode()));
    }
}

void PausePanel::OnDisable() {
    // A fixed 1, not the scale that was in force before the pause.
    Time::SetTimeScale(1);
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    // Set whatever the flag was before the pause, so closing by any button turns launcher input
    // on, including on the way home or to the level list.
    if (GameManager* game = GameManager::Instance()) game->isGameplayInput = true;
}

void PausePanel::Hide() {
    gameObject().SetActive(false);
}
