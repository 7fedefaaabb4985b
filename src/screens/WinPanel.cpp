/*
 * Runs the win screen from opening to the way out. The stars must be set before the panel is
 * enabled, because OnEnable derives the coin reward from them and starts WinGameAnim, which shows
 * stars, coins and buttons in turn. The reward then waits in coinReward: a video may replace it,
 * and it is paid only when home, next or replay goes through CloseThisPanel. FinishClose hides the
 * panel and runs the chosen step, while OnDisable resets the parts for the next opening.
 */
#include "screens/WinPanel.h"

#include <algorithm>

#include "core/ConfigParams.h"
#include "core/GameConstants.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/RatePrompt.h"
#include "data/DataManager.h"
#include "meta/ClaimNewCannonSkin.h"
#include "meta/GetNewSkinPanel.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "powerups/PowerupManager.h"
#include "screens/RateUsPanel.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/NetworkManager.h"
#include "shell/UIManager.h"

namespace {
// Without the connectivity gate in the scene every start is allowed.
bool CanPlay() {
    NetworkManager* network = NetworkManager::Instance();
    return !network || network->CheckCanPlay();
}

void PlayClip(const std::string& clip) {
    if (AudioManager* audio = AudioManager::Instance(); audio && !clip.empty()) audio->PlayOneShotUI(clip);
}

// These two overloads accept an empty reference, so scene parts that are not assigned are simply
// skipped.
void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const Ref<Button>& button, bool active) {
    if (button) button->gameObject().SetActive(active);
}
}  // namespace

void WinPanel::Fields(FieldVisitor& v) {
    v.Field("homeButton", homeButton);
    v.Field("nextButton", nextButton);
    v.Field("replayButton", replayButton);
    v.Field("x3CoinButton", x3CoinButton);
    v.Field("claimSkinButton", claimSkinButton);
    v.Field("useSkinButton", useSkinButton);
    v.Field("skinInUseMark", skinInUseMark);
    v.Field("lateLevelButton", lateLevelButton);
    v.Field("skinPreview", skinPreview);
    v.Field("starSlots", starSlots);
    v.Field("starObjects", starObjects);
    v.Asset("starSounds", starSounds);
    v.Field("coinText", coinText);
    v.Field("adsCoinText", adsCoinText);
    v.Field("buttonsGroup", buttonsGroup);
    v.Field("panelDecor", panelDecor);
    v.Asset("coinSound", coinSound);
}

void WinPanel::Awake() {
    if (homeButton)
        homeButton->onClick.AddListener(*this, [this] {
            CloseThisPanel([] {
                if (UIManager* ui = UIManager::Instance()) ui->SetActiveSelectLevel(true);
            });
        });
    if (nextButton) nextButton->onClick.AddListener(*this, [this] { PressNext(); });
    if (replayButton) replayButton->onClick.AddListener(*this, [this] { PressReplay(); });
    if (x3CoinButton) x3CoinButton->onClick.AddListener(*this, [this] { PressX3Coin(); });
    if (claimSkinButton) claimSkinButton->onClick.AddListener(*this, [this] { PressClaimSkin(); });
    if (useSkinButton) useSkinButton->onClick.AddListener(*this, [this] { PressUseSkin(); });
}

void WinPanel::OnEnable() {
    GameManager* game = GameManager::Instance();
    UIManager* ui = UIManager::Instance();
    if (!game) return;
    const int map = game->currentMap;
    // When the rating panel opens, both the interstitial and the banner are left out for this win.
    if (RatePrompt::ShouldOpen(map) && ui && ui->rateUsPanel) {
        ui->rateUsPanel->gameObject().SetActive(true);
    } else {
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialWin();
        StartRoutine(*this, DelayFrameShowBanner());
    }

    // The map's best stars are stored after this panel opened: this pays only for the new ones.
    coinReward = std::max(0, GameConstants::winBonusBase * (stars_ - game->GetStar(map)));

    SetActive(lateLevelButton, game->GetMaxLevelNotShowButtonInWin() < game->GetMapUnlocked());
    SetActive(buttonsGroup, false);
    SetActive(panelDecor, true);
    Time::SetTimeScale(1);
    SetSkinOffer(game->GetSkinOffer());
    StartRoutine(*this, WinGameAnim());
}

void WinPanel::OnDisable() {
    // Stops the count so that it no longer writes to the texts of a closed panel.
    coinCount_.Kill();
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    SetActive(panelDecor, false);
    // WinGameAnim only switches earned stars on, so they must all be off before the next opening;
    // otherwise a 1-star win could show the stars of an earlier one.
    for (const auto& star : starObjects) SetActive(star, false);
    // The text's parent is the whole coin row; WinGameAnim shows it again when counting begins.
    if (coinText && coinText->transform().parent())
        coinText->transform().parent()->gameObject().SetActive(false);
    SetActive(buttonsGroup, false);
    SetActive(x3CoinButton, false);
    if (UIManager* ui = UIManager::Instance()) ui->SetActiveHome(false);
}

Routine WinPanel::DelayFrameShowBanner() {
    for (int i = 0; i < kBannerDelayFrames; ++i) co_await NextFrame{};
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void WinPanel::SetSkinOffer(const DataSkin& skin) {
    skinOffer = skin;
    const GameManager* game = GameManager::Instance();
    if (!game) return;
    // The comparison is strict: a skin with levelUnlock 10 is offered once map 11 is unlocked.
    // From then on exactly one of three parts shows: claim if it is not owned, use if it is owned
    // but idle, or the mark if it is in use. Before that all three are hidden.
    if (skin.levelUnlock < game->GetMapUnlocked()) {
        if (game->IsSkinOwned(skin.typeOfCharacter, skin.typeOfSkin)) {
            SetActive(claimSkinButton, false);
            const bool inUse = game->IsSkinInUse(skin.typeOfCharacter, skin.typeOfSkin);
            SetActive(useSkinButton, !inUse);
            SetActive(skinInUseMark, inUse);
        } else {
            SetActive(useSkinButton, false);
            SetActive(skinInUseMark, false);
            SetActive(claimSkinButton, true);
        }
    } else {
        SetActive(claimSkinButton, false);
        SetActive(useSkinButton, false);
        SetActive(skinInUseMark, false);
    }
    // The preview is dressed in every case, even when the skin is still locked.
    if (skinPreview) game->ApplySkinToUi(skin, *skinPreview);
}

// Timeline for 3 stars: slots until 0.8 s, stars until 0.8 + 3 * 0.5 = 2.3 s, then the count
// starts, and the buttons follow 0.1 s later while the coins are still counting. All waits use
// real time except the single frame near the end.
Routine WinPanel::WinGameAnim() {
    for (const auto& slot : starSlots) {
        if (!slot) continue;
        slot->SetLocalScale({0, 0, 1});
        Tweens::Scale(*slot, {1, 1, 1}, kSlotSeconds)
            .SetEase(Ease::OutBack)
            .SetIgnoreTimeScale()
            .SetLink(gameObject());
    }
    co_await WaitForSecondsRealtime{kSlotSeconds};

    // Bounded by the star objects too, so a higher star count cannot read past the list.
    for (int k = 0; k < stars_ && k < static_cast<int>(starObjects.size()); ++k) {
        if (k < static_cast<int>(starSounds.size())) PlayClip(starSounds[k]);
        GameObject* star = starObjects[k].Get();
        if (star) {
            star->SetActive(true);
            star->transform().SetLocalScale({kStarPopScale, kStarPopScale, 1});
            Tweens::Scale(star->transform(), {1, 1, 1}, kStarSeconds).SetIgnoreTimeScale().SetLink(*star);
        }
        // Waits even when the star object is missing, which keeps the sounds evenly spaced.
        co_await WaitForSecondsRealtime{kStarSeconds};
    }

    if (coinText) {
        coinText->SetText("+0");
        if (Transform* row = coinText->transform().parent()) row->gameObject().SetActive(true);
    }
    SetActive(x3CoinButton, true);
    if (AudioManager* audio = AudioManager::Instance(); audio && !coinSound.empty())
        audio->PlaySfx(coinSound);
    CountCoins(0, coinReward);
    co_await WaitForSecondsRealtime{kAfterCountSeconds};

    GameManager* game = GameManager::Instance();
    UIManager* ui = UIManager::Instance();
    if (!game || !ui) co_return;
    if (game->HasSkinRewardForCurrentMap() && ConfigParams::Get().showGetSkinEndMap.GetValue() != 0)
        ui->ShowGetNewSkin();
    const int unlocked = game->GetMapUnlocked();
    if (PowerupManager* powerups = PowerupManager::Instance()) powerups->UnlockPowerupsBelowLevel(unlocked);
    DataManager* data = DataManager::Instance();
    if (data) data->CheckLevelCannonSkins(unlocked);
    SetActive(buttonsGroup, true);
    // The test below runs one frame later, so that panels opened by the steps above are counted as
    // open.
    co_await NextFrame{};

    const bool otherPanelOpen = ui->IsOpen(ui->unlockPanel) || ui->IsOpen(ui->getNewSkinPanel) ||
                                ui->IsOpen(ui->claimNewCannonSkin) || ui->IsOpen(ui->rateUsPanel);
    // Quests open by themselves only when none of the other panels is up, and only past the same
    // map threshold that governs lateLevelButton.
    if (!otherPanelOpen && game->GetMaxLevelNotShowButtonInWin() < game->GetMapUnlocked() &&
        !ui->IsOpen(ui->questPanel) && data && data->HasClaimableQuest())
        ui->SetActiveQuest(true);
}

void WinPanel::CountCoins(int from, int to) {
    // A count may still be running when the video reward starts a new one; two tweens would
    // overwrite each other's text.
    coinCount_.Kill();
    Ref<WinPanel> self(this);
    // The value is cut to a whole number: halfway from 0 to 200 the text reads +100. The video's
    // amount is fixed, so its text gets the same number at every step.
    coinCount_ =
        Tweens::Number(static_cast<float>(from), static_cast<float>(to), kCoinCountSeconds,
                       [self](float value) {
                           if (!self) return;
                           if (self->coinText)
                               self->coinText->SetText("+" + std::to_string(static_cast<int>(value)));
                           if (self->adsCoinText)
                               self->adsCoinText->SetText("+" + std::to_string(GameConstants::winAdsCoin));
                       })
            .SetEase(Ease::Linear)
            .SetIgnoreTimeScale()
            .SetLink(gameObject());
}

// The step in `then` runs only from FinishClose, either at once when nothing is pending or after
// the reward text has finished.
void WinPanel::CloseThisPanel(std::function<void()> then) {
    SetActive(buttonsGroup, false);
    SetActive(x3CoinButton, false);
    UIManager* ui = UIManager::Instance();
    if (ui) ui->SetActiveInvisiblePanel(true, kBlockSeconds);
    GameManager* game = GameManager::Instance();
    if (coinReward <= 0 || !game) {
        FinishClose(then);
        return;
    }
    coinCount_.Kill();
    if (coinText) coinText->SetText("+0");
    const int amount = coinReward;
    // Cleared before the payout starts, so a second call during the flight finds nothing pending
    // and cannot pay twice. The amount was copied out first.
    coinReward = 0;
    // The buttons' own group has just been hidden, so the coins start from its parent, or from the
    // panel when there is none.
    Transform* from = buttonsGroup && buttonsGroup->transform().parent() ? buttonsGroup->transform().parent()
                                                                         : &transform();
    Ref<WinPanel> self(this);
    game->ShowRewardText(amount, *from, transform(), TypeOfRewardBase::Coin, EarnSourceFrom::ClaimBeforWin,
                         [self, then = std::move(then)] {
                             // If the panel is destroyed during the payout, the chosen step is
                             // dropped with it.
                             if (self) self->FinishClose(then);
                         });
}

// The order matters: the panel is hidden first, then the next screen or map is started, and the
// input block is lifted last, so no tap lands in between.
void WinPanel::FinishClose(const std::function<void()>& then) {
    gameObject().SetActive(false);
    if (then) then();
    if (UIManager* ui = UIManager::Instance()) ui->SetActiveInvisiblePanel(false, 0);
}

void WinPanel::PressNext() {
    if (!CanPlay()) return;
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // Map 214 still passes, while 215 shows the message instead. The panel then stays open with
    // its reward pending.
    if (game->currentMap > kLastMapWithNext) {
        game->ShowComingSoon();
        return;
    }
    if (game->GetCurrentMode() == Mode::Normal) {
        // Copied at the press, so the callback needs neither the panel nor the flag's later value.
        const bool toList = goToLevelList;
        CloseThisPanel([toList] {
            if (toList) {
                if (UIManager* ui = UIManager::Instance()) ui->SetActiveSelectLevel(true);
            } else if (GameManager* g = GameManager::Instance()) {
                g->LoadNextMap();
            }
        });
        return;
    }
    CloseThisPanel([] {
        GameManager* g = GameManager::Instance();
        if (!g) return;
        // Outside Normal mode the next map must be playable in Hard; otherwise the mode falls back
        // to Normal and the level list opens. goToLevelList plays no part on this path.
        if (g->CanPlayMap(g->GetNextMapNumber(), Mode::Hard, true)) {
            g->LoadNextMap();
            return;
        }
        g->SetCurrentMode(Mode::Normal);
        if (UIManager* ui = UIManager::Instance()) ui->SetActiveSelectLevel(true);
    });
}

void WinPanel::PressReplay() {
    if (!CanPlay()) return;
    // The map number is read inside the callback, after any pending reward has been paid, and the
    // replay is logged before the map is loaded.
    CloseThisPanel([] {
        GameManager* game = GameManager::Instance();
        if (!game) return;
        if (AnalyticsManager* analytics = AnalyticsManager::Instance())
            analytics->LogLevelReplay(game->currentMap);
        game->LoadMap(game->currentMap);
    });
}

void WinPanel::PressX3Coin() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    Ref<WinPanel> self(this);
    ads->ShowVideoReward(
        [self] {
            if (!self) return;
            SetActive(self->x3CoinButton, false);
            // The old reward is the starting point of the count, so it must be used before it is
            // overwritten. A pending 200 counts up to 900 and becomes 900, not 1100; the coins are
            // still paid only on closing.
            self->CountCoins(self->coinReward, GameConstants::winAdsCoin);
            self->coinReward = GameConstants::winAdsCoin;
        },
        AnalyticsManager::RewardFor::X3CoinWinPanel);
}

void WinPanel::PressClaimSkin() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // Both the panel and the game are looked up again when the reward arrives, since either may
    // have gone during the video.
    Ref<WinPanel> self(this);
    ads->ShowVideoReward(
        [self] {
            GameManager* game = GameManager::Instance();
            if (!self || !game) return;
            SetActive(self->claimSkinButton, false);
            const DataSkin skin = self->skinOffer;
            // Claimed first, then put on, so the skin is owned by the time it becomes the current
            // one.
            game->ClaimSkin(skin);
            game->SetCurrentSkin(skin.typeOfCharacter, skin.typeOfSkin);
            GameEvents::Get().shopSkinBadge.Push(true);
            SetActive(self->skinInUseMark, true);
            if (AnalyticsManager* analytics = AnalyticsManager::Instance())
                analytics->LogWatchAdsClaimSkin(skin.nameSkin);
        },
        AnalyticsManager::RewardFor::WatchAdsClaimSkin);
}

// No video is needed here: SetSkinOffer shows this button only for a skin that is already owned.
void WinPanel::PressUseSkin() {
    SetActive(useSkinButton, false);
    SetActive(skinInUseMark, true);
    if (GameManager* game = GameManager::Instance())
        game->SetCurrentSkin(skinOffer.typeOfCharacter, skinOffer.typeOfSkin);
}
