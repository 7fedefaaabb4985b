/*
 * Announces a launcher skin and offers one of two ways on: OK, or a trip to the shop for skins
 * that still need claiming there. SetSkin picks the skin and the button, while each enable locks
 * the close button until AllowCloseLater has waited out kCloseDelay. The shop route closes this
 * panel and the quests, opens the launcher-skin page and scrolls its list to idSkin.
 */
#include "meta/ClaimNewCannonSkin.h"

#include "core/GameManager.h"
#include "data/DataManager.h"
#include "meta/ListSkinCannonInShop.h"
#include "meta/ShopPanel.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Image.h"
#include "platform/SkeletonGraphic.h"
#include "shell/UIManager.h"

namespace {
// The launcher-skin list sits at child path 1/0/0 of the shop's launcher-skin page.
ListSkinCannonInShop* CannonSkinList(const ShopPanel& shop) {
    const GameObject* page = shop.cannonSkinPage.Get();
    if (!page) return nullptr;
    const Transform* node = &page->transform();
    // Walks to the second child, then to the first child twice. The path depends on the order of
    // children in the page; a level with too few children gives null, and the caller then skips
    // the scrolling.
    for (int index : {1, 0, 0}) {
        if (node->childCount() <= index) return nullptr;
        node = node->GetChild(index);
    }
    return node->gameObject().GetComponent<ListSkinCannonInShop>();
}
}  // namespace

void ClaimNewCannonSkin::Fields(FieldVisitor& visitor) {
    visitor.Field("launcherGraphic", launcherGraphic);
    visitor.Field("okButton", okButton);
    visitor.Field("goToShopButton", goToShopButton);
    visitor.Field("wheelImage", wheelImage);
    visitor.Field("closeButton", closeButton);
    visitor.Field("closeHint", closeHint);
}

void ClaimNewCannonSkin::Awake() {
    if (okButton) okButton->onClick.AddListener(*this, [this] { Hide(); });
    if (closeButton)
        closeButton->onClick.AddListener(*this, [this] {
            // Taps before the delay has passed are dropped, not saved for later.
            if (canClose) Hide();
        });
    if (goToShopButton)
        goToShopButton->onClick.AddListener(*this, [this] {
            Hide();
            UIManager* ui = UIManager::Instance();
            ui->SetActiveQuest(false);
            ui->SetActiveShop(true);
            // The skin still has to be claimed: open the shop on it.
            ShopPanel* shop = ui->shopPanel ? ui->shopPanel->GetComponent<ShopPanel>() : nullptr;
            if (!shop) return;
            shop->OpenCannonSkinPage();
            if (ListSkinCannonInShop* list = CannonSkinList(*shop)) list->ScrollTo(idSkin);
        });
}

void ClaimNewCannonSkin::Hide() { gameObject().SetActive(false); }

void ClaimNewCannonSkin::OnEnable() {
    // Set back on each enable, since the flag would otherwise still be true from the last showing.
    canClose = false;
    if (closeHint) closeHint->SetActive(false);
    StartRoutine(*this, AllowCloseLater());
}

Routine ClaimNewCannonSkin::AllowCloseLater() {
    co_await WaitForSeconds{kCloseDelay};
    if (closeHint) closeHint->SetActive(true);
    canClose = true;
}

void ClaimNewCannonSkin::SetSkin(int id) {
    // Kept for the shop button, which scrolls to this id when it is pressed.
    idSkin = id;
    if (wheelImage) wheelImage->SetSprite(GameManager::CannonWheelSprite(id));
    // Both buttons are hidden first, so one left over from an earlier skin cannot stay next to the
    // right one.
    if (okButton) okButton->gameObject().SetActive(false);
    if (goToShopButton) goToShopButton->gameObject().SetActive(false);
    // Skins unlocked by a map or by quests still have to be claimed in the shop.
    const auto& rows = DataManager::Instance()->dataSkinCannons;
    // Ids start at 1 and rows at 0, so id 3 reads rows[2]. The range test comes first to keep the
    // index valid; an id of 0 or one past the table falls through to the OK button.
    const bool claimInShop = id >= 1 && id <= static_cast<int>(rows.size()) &&
                             (rows[id - 1].typeOfUnlock == TypeOfUnlockCannonSkin::UnlockByLevel ||
                              rows[id - 1].typeOfUnlock == TypeOfUnlockCannonSkin::UnlockByQuest);
    if (Button* shown = claimInShop ? goToShopButton.Get() : okButton.Get()) shown->gameObject().SetActive(true);
    if (launcherGraphic) {
        // The name has to be in place before Initialize(true), which builds the skeleton anew with
        // it.
        launcherGraphic->SetInitialSkinName(std::to_string(id));
        launcherGraphic->Initialize(true);
    }
}
