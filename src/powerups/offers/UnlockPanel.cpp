/*
 * Keeps the row handed to Show so that TryPractice can later load its practiceMapId. Show must
 * therefore run before the try button is pressed. Loading is packed into a callback, which either
 * goes through the open win screen or runs at once.
 */
#include "powerups/offers/UnlockPanel.h"

#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "screens/WinPanel.h"
#include "services/NetworkManager.h"
#include "shell/UIManager.h"

void UnlockPanel::Fields(FieldVisitor& v) {
    v.Field("tryButton", tryButton);
    v.Field("closeButton", closeButton);
    v.Field("icons", icons);
}

void UnlockPanel::Awake() {
    if (Button* b = tryButton.Get()) b->onClick.AddListener(*this, [this] { TryPractice(); });
    if (Button* b = closeButton.Get()) b->onClick.AddListener(*this, [this] { Close(); });
}

void UnlockPanel::Show(const DataUnlockPowerup& unlocked) {
    row = unlocked;
    if (Button* b = tryButton.Get()) b->gameObject().SetActive(true);
    // The icon's index is compared with the enum value: a type of value 2 leaves only icons[2]
    // active.
    for (size_t i = 0; i < icons.size(); ++i)
        if (GameObject* icon = icons[i].Get())
            icon->SetActive(static_cast<int>(i) == static_cast<int>(row.typeOfPowerup));
}

void UnlockPanel::TryPractice() {
    // Checked before Close, so a refused connection check leaves the panel open for another try.
    if (NetworkManager* network = NetworkManager::Instance(); network && !network->CheckCanPlay()) return;
    Close();
    // Copied into the callback by value, so a delayed load does not depend on this panel.
    const int practice = row.practiceMapId;
    auto load = [practice] {
        if (GameManager* gm = GameManager::Instance()) gm->LoadMap(practice);
    };
    // The win screen pays what it still owes before it goes.
    UIManager* ui = UIManager::Instance();
    WinPanel* win = ui && ui->winPanel ? ui->winPanel->GetComponent<WinPanel>() : nullptr;
    if (win && win->isActiveAndEnabled())
        win->CloseThisPanel(load);
    else
        load();
}

void UnlockPanel::Close() {
    gameObject().SetActive(false);
}
