/*
 * Opens the shop from the menus and shows a badge fed by two events, one for the daily gift and
 * one for new skins. Both write the same object, so the latest push decides what is seen.
 */
#include "meta/ButtonShopUI.h"

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "meta/ButtonGiftDaily.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "services/AnalyticsManager.h"
#include "shell/UIManager.h"

void ButtonShopUI::Fields(FieldVisitor& visitor) { visitor.Field("badge", badge); }

void ButtonShopUI::Awake() {
    button_ = GetComponent<Button>();
    if (button_) button_->onClick.AddListener(*this, [this] { Press(); });
}

void ButtonShopUI::Press() {
    GameManager* game = GameManager::Instance();
    if (game) {
        game->SetTotalShopClick(game->GetTotalShopClick() + 1);
        if (AnalyticsManager* analytics = AnalyticsManager::Instance())
            analytics->LogTotalShopClick(game->GetTotalShopClick());
    }
    if (UIManager* ui = UIManager::Instance()) ui->SetActiveShop(true);
    // This comes back through the skin subscription to SetBadge, so the press takes the badge
    // down.
    GameEvents::Get().shopSkinBadge.Push(false);
}

void ButtonShopUI::OnEnable() {
    // Gift pushes are not heard while the button is disabled, so the state is read from the stored
    // stamp before listening again.
    SetBadge(ButtonGiftDaily::IsGiftReady());
    GameEvents& events = GameEvents::Get();
    giftBadgeSubscription_ = events.shopGiftBadge.Subscribe([this](bool shown) { SetBadge(shown); });
    // Heard while hidden too; each enable replaces the previous one, so a push never arrives twice.
    skinBadgeSubscription_ = events.shopSkinBadge.Subscribe([this](bool shown) { SetBadge(shown); });
}

void ButtonShopUI::OnDisable() { giftBadgeSubscription_.Dispose(); }

void ButtonShopUI::SetBadge(bool shown) {
    if (badge) badge->SetActive(shown);
}
