/*
 * Leads from the menu to the spin and shows whether one is waiting. The badge is computed on
 * enable and then follows the spinAvailable event; a press is counted and logged before the spin
 * opens.
 */
#include "meta/ButtonSpinUI.h"

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "services/AnalyticsManager.h"
#include "shell/UIManager.h"

void ButtonSpinUI::Fields(FieldVisitor& v) { v.Field("badge", badge); }

void ButtonSpinUI::Awake() {
    button = GetComponent<Button>();
    GameEvents::Get()
        .spinAvailable
        .Subscribe([this](bool available) {
            if (badge) badge->SetActive(available);
        })
        .AddTo(gameObject());
    // Tested after subscribing, so the badge works even on an object without a Button.
    if (!button) return;
    button->onClick.AddListener(*this, [] {
        GameManager& game = *GameManager::Instance();
        game.SetTotalSpinClick(game.GetTotalSpinClick() + 1);
        if (AnalyticsManager* analytics = AnalyticsManager::Instance())
            analytics->LogTotalSpinClick(game.GetTotalSpinClick());
        UIManager::Instance()->ShowSpin();
    });
}

void ButtonSpinUI::OnEnable() {
    GameManager& game = *GameManager::Instance();
    // One banked spin or a ready free spin is enough to show it.
    if (badge) badge->SetActive(game.GetSpinCount() > 0 || game.IsFreeSpinReady());
}
