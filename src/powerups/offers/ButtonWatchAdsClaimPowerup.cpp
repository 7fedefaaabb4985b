#include "powerups/offers/ButtonWatchAdsClaimPowerup.h"

#include "core/EarnSourceFrom.h"
#include "core/GameEvents.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "powerups/PowerupManager.h"
#include "screens/ScriptCallBackTutBlack.h"
#include "shell/UIManager.h"

void ButtonWatchAdsClaimPowerup::Fields(FieldVisitor& visitor) {
    visitor.Enum("powerupType", powerupType, EnumTraits<TypeOfPowerup>::names);
    visitor.Field("countText", countText);
    visitor.Field("adButton", adButton);
    visitor.Field("freeButton", freeButton);
    visitor.Field("icon", icon);
    visitor.Field("unlockedDecor", unlockedDecor);
    visitor.Field("lockedDecor", lockedDecor);
}

void ButtonWatchAdsClaimPowerup::Awake() {
    firstClaimKey = std::string(kFirstClaimKeyPrefix) + KEnum::Name(powerupType);
    if (adButton)
        adButton->onClick.AddListener(*this, [this] {
            if (PowerupManager* powerups = PowerupManager::Instance())
                powerups->WatchAdsClaimPowerup(powerupType, EarnSourceFrom::PanelClaimPowerup);
            if (UIManager* ui = UIManager::Instance()) ui->SetActiveClaimPowerup(false);
        });
    if (freeButton)
        freeButton->onClick.AddListener(*this, [this] {
            if (PowerupManager* powerups = PowerupManager::Instance())
                powerups->AddPowerup(powerupType, 1, EarnSourceFrom::PanelClaimPowerup);
            // Offered while another card was being taught: no lesson of its own ends it.
            if (inFirstClaim && !freeButton->gameObject().GetComponent<ScriptCallBackTutBlack>()) EndFirstClaim();
        });
    GameEvents::Get()
        .onPowerupCountChanged.Subscribe([this](TypeOfPowerup) { Refresh(); })
        .AddTo(gameObject());
    Refresh();
}

void ButtonWatchAdsClaimPowerup::OnEnable() { Refresh(); }

void ButtonWatchAdsClaimPowerup::SetButtons(bool ad, bool free) {
    if (adButton) adButton->gameObject().SetActive(ad);
    if (freeButton) freeButton->gameObject().SetActive(free);
}

void ButtonWatchAdsClaimPowerup::Refresh() {
    const PowerupManager* powerups = PowerupManager::Instance();
    if (!powerups) return;
    const bool unlocked = powerups->IsPowerupUnlocked(powerupType);
    if (countText) countText->SetText(std::to_string(powerups->GetPowerupCount(powerupType)));
    if (icon) icon->SetGreyAmount(unlocked ? 0.f : 1.f);
    // While the free one is being taught the lesson owns both buttons.
    if (adButton && !inFirstClaim) adButton->gameObject().SetActive(unlocked);
    if (unlockedDecor) unlockedDecor->SetActive(unlocked);
    if (lockedDecor) lockedDecor->SetActive(!unlocked);
    if (!unlocked) {
        // A locked powerup offers nothing; the free button must not linger from a taught session.
        if (freeButton && !inFirstClaim) freeButton->gameObject().SetActive(false);
        return;
    }
    if (inFirstClaim) return;
    Settings& store = Settings::Current();
    if (store.HasKey(firstClaimKey)) {
        SetButtons(true, false);
        return;
    }
    // A count change heard while the offer is closed must not start the lesson out of sight.
    if (!isActiveAndEnabled() || !freeButton) return;
    inFirstClaim = true;
    SetButtons(false, true);
    store.SetInt(firstClaimKey, 1);
    store.Save();
    // One button at a time is lifted above the dark layer; a card unlocked beside the one being taught
    // offers its free claim in place.
    UIManager* ui = UIManager::Instance();
    if (ui && ui->IsTutorialBlackShown()) return;
    auto& lesson = freeButton->gameObject().AddComponent<ScriptCallBackTutBlack>();
    Ref<ButtonWatchAdsClaimPowerup> self = this;
    lesson.Begin(
        [self] {
            if (self) self->EndFirstClaim();
        },
        *freeButton->transform().parent(), false);
}

void ButtonWatchAdsClaimPowerup::EndFirstClaim() {
    SetButtons(true, false);
    inFirstClaim = false;
}
