/*
 * Offers the current map's skin in return for a video. Enabling picks the row, dresses the preview
 * and starts the wait that unlocks the close button. When the video is rewarded, the skin is
 * claimed and put on, the shop badge is raised, the panel closes and the claim is logged.
 */
#include "meta/GetNewSkinPanel.h"

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/SkeletonGraphic.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "shell/UIManager.h"

void GetNewSkinPanel::Fields(FieldVisitor& v) {
    v.Field("closeHint", closeHint);
    v.Field("adButton", adButton);
    v.Field("preview", preview);
    v.Field("closeButton", closeButton);
}

void GetNewSkinPanel::Awake() {
    if (adButton) adButton->onClick.AddListener(*this, [this] { WatchAd(); });
    if (closeButton)
        closeButton->onClick.AddListener(*this, [this] {
            if (canClose) gameObject().SetActive(false);
        });
}

void GetNewSkinPanel::OnEnable() {
    // Paired with the call in OnDisable; whichever way the panel is hidden, the setting is taken
    // back there.
    if (UIManager* ui = UIManager::Instance()) ui->SetInvisiblePanel(true);
    canClose = false;
    if (closeHint) closeHint->SetActive(false);
    StartRoutine(*this, AllowCloseLater());
    GameManager& game = *GameManager::Instance();
    // Read anew on each enable, as the map may have changed since the last showing.
    skin = game.GetSkinRowForCurrentMap();
    if (preview) game.ApplySkinToUi(skin, *preview);
}

void GetNewSkinPanel::OnDisable() {
    if (UIManager* ui = UIManager::Instance()) ui->SetInvisiblePanel(false);
}

Routine GetNewSkinPanel::AllowCloseLater() {
    co_await WaitForSeconds{kCloseDelay};
    if (closeHint) closeHint->SetActive(true);
    canClose = true;
}

void GetNewSkinPanel::WatchAd() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    Ref<GetNewSkinPanel> self(this);
    ads->ShowVideoReward(
        [self] {
            // The reward arrives later, when the panel may no longer exist.
            if (!self) return;
            GetNewSkinPanel& panel = *self;
            GameManager& game = *GameManager::Instance();
            // A copy, so the claim, the skin put on and the logged name stay the same row even if
            // the panel's own changes during these calls.
            const DataSkin row = panel.skin;
            game.ClaimSkin(row);
            game.SetCurrentSkin(row.typeOfCharacter, row.typeOfSkin);
            GameEvents::Get().shopSkinBadge.Push(true);
            panel.gameObject().SetActive(false);
            if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogWatchAdsClaimSkin(row.nameSkin);
        },
        AnalyticsManager::RewardFor::WatchAdsClaimSkin);
}
