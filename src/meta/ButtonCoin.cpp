/*
 * Shows the coin balance on a button that also opens the shop. Enabling adds the label to the
 * UIManager's coin displays and fills it at once; disabling takes it off again.
 */
#include "meta/ButtonCoin.h"

#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/Text.h"
#include "shell/UIManager.h"

void ButtonCoin::Fields(FieldVisitor& visitor) { visitor.Field("coinText", coinText); }

void ButtonCoin::Awake() {
    button_ = GetComponent<Button>();
    if (button_) button_->onClick.AddListener(*this, [] { UIManager::Instance()->SetActiveShop(true); });
}

void ButtonCoin::OnEnable() {
    GameManager* game = GameManager::Instance();
    UIManager* ui = game ? UIManager::Instance() : nullptr;
    if (!ui) return;
    // Kept so that OnDisable leaves the same manager that was joined here.
    registeredWith_ = ui;
    ui->AddCoinDisplay(*this);
    SetCoinText(game->GetCoinForDisplay());
}

void ButtonCoin::OnDisable() {
    if (registeredWith_) registeredWith_->RemoveCoinDisplay(*this);
    registeredWith_.Reset();
}

void ButtonCoin::SetCoinText(int amount) {
    if (coinText) coinText->SetText(std::to_string(amount));
}
