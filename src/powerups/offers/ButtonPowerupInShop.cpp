/*
 * Shows one powerup's price, owned count and lock state in the shop and sells it for coins. Awake
 * wires the buttons and subscribes to count changes, Start writes the price once, and Refresh
 * redraws the rest from PowerupManager. A purchase goes through SpendCoin, whose callback passes
 * the reward to ShowRewardText.
 */
#include "powerups/offers/ButtonPowerupInShop.h"

#include "core/EarnSourceFrom.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "powerups/PowerupManager.h"
#include "services/AnalyticsManager.h"
#include "shell/UIManager.h"

void ButtonPowerupInShop::Fields(FieldVisitor& visitor) {
    visitor.Enum("powerupType", powerupType, EnumTraits<TypeOfPowerup>::names);
    visitor.Field("price", price);
    visitor.Field("priceText", priceText);
    visitor.Field("countText", countText);
    visitor.Field("buyButton", buyButton);
    visitor.Field("lockedDecor", lockedDecor);
    visitor.Field("lockedButton", lockedButton);
}

void ButtonPowerupInShop::Awake() {
    if (buyButton) buyButton->onClick.AddListener(*this, [this] { Buy(); });
    if (lockedButton)
        lockedButton->onClick.AddListener(*this, [] { GameEvents::Get().onNotice.Push(kLockedNotice); });
    // Refreshes on a change of any type, not just its own. AddTo ties the subscription to this
    // object's life, which the captured pointer needs.
    GameEvents::Get()
        .onPowerupCountChanged.Subscribe([this](TypeOfPowerup) { Refresh(); })
        .AddTo(gameObject());
}

void ButtonPowerupInShop::Start() {
    if (priceText) priceText->SetText(std::to_string(price));
}

// Unlocking pushes its own event, not the count one, so the lock state is read again here.
void ButtonPowerupInShop::OnEnable() { Refresh(); }

// The buy button and the locked controls are set as opposites from one flag, so only one side is
// usable at a time. Without a manager the old display stays.
void ButtonPowerupInShop::Refresh() {
    const PowerupManager* powerups = PowerupManager::Instance();
    if (!powerups) return;
    const bool unlocked = powerups->IsPowerupUnlocked(powerupType);
    if (countText) countText->SetText(std::to_string(powerups->GetPowerupCount(powerupType)));
    if (buyButton) buyButton->gameObject().SetActive(unlocked);
    if (lockedDecor) lockedDecor->SetActive(!unlocked);
    if (lockedButton) lockedButton->SetInteractable(!unlocked);
}

void ButtonPowerupInShop::Buy() {
    const PowerupManager* powerups = PowerupManager::Instance();
    GameManager* game = GameManager::Instance();
    // The button is hidden while locked; a press that still arrives buys nothing.
    if (!powerups || !game || !powerups->IsPowerupUnlocked(powerupType)) return;
    // A copy, so the callback does not depend on this button still existing.
    const TypeOfPowerup type = powerupType;
    game->SpendCoin(
        [type] {
            if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->LogBuyPowerupInShop(type);
            GameManager* g = GameManager::Instance();
            UIManager* ui = UIManager::Instance();
            if (!g || !ui || !ui->shopPanel) return;
            Transform& shop = ui->shopPanel->transform();
            g->ShowRewardText(1, shop, shop, GameManager::PowerupToRewardType(type), EarnSourceFrom::InShop, nullptr);
        },
        price);
}
