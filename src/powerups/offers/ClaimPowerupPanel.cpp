/*
 * Marks the game as covered by an overlay for as long as the panel is enabled: OnEnable raises
 * isOverlayOpen and starts the wait, and OnDisable lowers the flag whichever way the panel went
 * away. Close is ignored until that wait has set canClose.
 */
#include "powerups/offers/ClaimPowerupPanel.h"

#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "screens/GamePlayPanel.h"
#include "shell/UIManager.h"

void ClaimPowerupPanel::Fields(FieldVisitor& visitor) {
    visitor.Field("closeButton", closeButton);
    visitor.Field("closeTarget", closeTarget);
    visitor.Field("canClose", canClose);
}

void ClaimPowerupPanel::Awake() {
    if (closeTarget) closeTarget->onClick.AddListener(*this, [this] { Close(); });
}

void ClaimPowerupPanel::OnEnable() {
    // The same panel opens again on later maps, so the permission left by the last closing is
    // withdrawn first.
    canClose = false;
    if (GameManager* game = GameManager::Instance()) game->isOverlayOpen = true;
    if (closeButton) closeButton->SetActive(false);
    StartRoutine(*this, ShowCloseLater());
}

Routine ClaimPowerupPanel::ShowCloseLater() {
    // Real time: the wait must end even if the map's clock stands still.
    co_await WaitForSecondsRealtime{kCloseDelaySeconds};
    if (closeButton) closeButton->SetActive(true);
    canClose = true;
}

void ClaimPowerupPanel::Close() {
    // closeTarget is a separate reference from the hidden closeButton, so a press can arrive
    // before the wait is over.
    if (!canClose) return;
    gameObject().SetActive(false);
    if (UIManager* ui = UIManager::Instance(); ui && ui->gamePlayPanel) ui->gamePlayPanel->ClosePowerupBarLater();
}

void ClaimPowerupPanel::OnDisable() {
    if (GameManager* game = GameManager::Instance()) game->isOverlayOpen = false;
}
