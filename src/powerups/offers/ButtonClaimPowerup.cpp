/*
 * Gives an enabled button a random unlocked powerup that no other button is showing, and plays a
 * rewarded video when it is pressed. The buttons coordinate through the static offeredTypes list:
 * OnEnable adds the chosen type and OnDisable takes it out again, so the two must stay paired.
 * offering_ records whether this button has an entry there.
 */
#include "powerups/offers/ButtonClaimPowerup.h"

#include <algorithm>

#include "core/EarnSourceFrom.h"
#include "core/GameManager.h"
#include "core/KEnum.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "powerups/PowerupManager.h"
#include "services/AdsManager.h"
#include "shell/HomePanel.h"
#include "shell/UIManager.h"

std::vector<TypeOfPowerup> ButtonClaimPowerup::offeredTypes;

void ButtonClaimPowerup::Fields(FieldVisitor& visitor) {
    visitor.Enum("offeredType", offeredType, EnumTraits<TypeOfPowerup>::names);
    visitor.Field("button", button);
    visitor.Field("decor", decor);
    visitor.Field("icons", icons);
}

void ButtonClaimPowerup::Awake() {
    if (button) button->onClick.AddListener(*this, [this] { Press(); });
}

void ButtonClaimPowerup::Show(bool shown) {
    if (button) button->gameObject().SetActive(shown);
    if (decor) decor->SetActive(shown);
}

void ButtonClaimPowerup::OnEnable() {
    const PowerupManager* powerups = PowerupManager::Instance();
    const auto offered = [](TypeOfPowerup t) {
        return std::find(offeredTypes.begin(), offeredTypes.end(), t) != offeredTypes.end();
    };
    // The count test alone would loop for ever if a listed type were ever locked again; ask for a free one.
    const bool anyFree = powerups && std::any_of(EnumTraits<TypeOfPowerup>::values.begin(),
                                                 EnumTraits<TypeOfPowerup>::values.end(), [&](TypeOfPowerup t) {
                                                     return powerups->IsPowerupUnlocked(t) && !offered(t);
                                                 });
    // With three unlocked and one taken, 3 differs from 1 and two are free, so a draw follows;
    // with all three taken the button hides.
    if (!powerups || powerups->CountUnlockedPowerups() == static_cast<int>(offeredTypes.size()) || !anyFree) {
        Show(false);
        return;
    }
    Show(true);
    // Draws again until the type is unlocked and not taken; the test above has made sure that one
    // exists.
    TypeOfPowerup type = KEnum::RandomValue<TypeOfPowerup>();
    while (offered(type) || !powerups->IsPowerupUnlocked(type)) type = KEnum::RandomValue<TypeOfPowerup>();
    offeredType = type;
    offeredTypes.push_back(type);
    offering_ = true;
    for (size_t i = 0; i < icons.size(); ++i)
        if (GameObject* icon = icons[i].Get()) icon->SetActive(static_cast<int>(i) == static_cast<int>(type));
}

void ButtonClaimPowerup::OnDisable() {
    // A hidden button has no entry. Its offeredType may be one that another button now shows, and
    // erasing that would let it be offered twice.
    if (!offering_) return;
    offering_ = false;
    if (auto it = std::find(offeredTypes.begin(), offeredTypes.end(), offeredType); it != offeredTypes.end())
        offeredTypes.erase(it);
}

void ButtonClaimPowerup::Press() {
    if (!offering_) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // Copied, since the button may be disabled or pick another type before the video ends; the
    // callback uses no member.
    const TypeOfPowerup type = offeredType;
    ads->ShowVideoReward(
        [type] {
            GameManager* game = GameManager::Instance();
            UIManager* ui = UIManager::Instance();
            if (!game || !ui || !ui->homePanel) return;
            Transform& home = ui->homePanel->transform();
            game->ShowRewardText(1, home, home, GameManager::PowerupToRewardType(type), EarnSourceFrom::ButtonInMain,
                                 nullptr);
        },
        AnalyticsManager::RewardFor::ClaimFreePowerupInMain);
}
