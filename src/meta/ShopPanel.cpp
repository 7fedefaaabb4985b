/*
 * Switches the shop between its tab pages and two skin sub-pages. SelectTab is the common reset:
 * it shows one page, empties the skin lists, closes both sub-pages and makes the close button
 * leave the shop again. An enabled launcher-skin list clears that flag, so Close first returns to
 * the tabs. Opening the launcher page from outside waits one frame, so that the shop's own opening
 * on tab 0 does not undo it.
 */
#include "meta/ShopPanel.h"

#include "meta/ButtonTabInShop.h"
#include "meta/ListSkinBirdInShop.h"
#include "meta/ListSkinCannonInShop.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "services/AdsManager.h"
#include "shell/UIManager.h"

void ShopPanel::Fields(FieldVisitor& visitor) {
    visitor.Field("closeButton", closeButton);
    visitor.Field("tabButtons", tabButtons);
    visitor.Field("tabPages", tabPages);
    visitor.Field("animalSkinPage", animalSkinPage);
    visitor.Field("cannonSkinPage", cannonSkinPage);
    visitor.Enum("selectedAnimal", selectedAnimal, EnumTraits<TypeBird>::names);
    visitor.Field("closeExitsShop", closeExitsShop);
    visitor.Field("tabBar", tabBar);
}

void ShopPanel::Awake() {
    if (closeButton) closeButton->onClick.AddListener(*this, [this] { Close(); });
    // Each handler keeps its own copy of i, so tab i goes on selecting page i after the loop ends.
    for (size_t i = 0; i < tabButtons.size(); ++i)
        if (ButtonTabInShop* tab = tabButtons[i].Get())
            tab->SetOnClick([this, i] {
                SelectTab(static_cast<int>(i));
                SetActive(tabBar, true);
            });
}

void ShopPanel::OnEnable() {
    SelectTab(0);
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void ShopPanel::OnDisable() {
    // The wait may be running on the interface manager, which disabling the shop does not stop; it
    // would then open the launcher page in a closed shop.
    openCannonPage_.Stop();
    SelectTab(0);
}

void ShopPanel::SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ShopPanel::SelectTab(int index) {
    for (size_t i = 0; i < tabButtons.size(); ++i)
        if (ButtonTabInShop* tab = tabButtons[i].Get()) tab->SetSelected(static_cast<int>(i) == index);
    // An index without a page hides them all.
    for (size_t j = 0; j < tabPages.size(); ++j) SetActive(tabPages[j], static_cast<int>(j) == index);
    SetActive(tabBar, true);
    ClearSkinLists();
    SetActive(animalSkinPage, false);
    SetActive(cannonSkinPage, false);
    // Both sub-pages are closed now, whatever their lists last said.
    closeExitsShop = true;
}

void ShopPanel::ClearSkinLists() {
    if (animalSkinPage)
        if (auto* list = animalSkinPage->GetComponentInChildren<ListSkinBirdInShop>(true)) list->ClearList();
    if (cannonSkinPage)
        if (auto* list = cannonSkinPage->GetComponentInChildren<ListSkinCannonInShop>(true)) list->ClearList();
}

void ShopPanel::Close() {
    if (closeExitsShop) {
        gameObject().SetActive(false);
        return;
    }
    // In this branch the shop stays active; only the sub-page goes away.
    ClearSkinLists();
    SetActive(animalSkinPage, false);
    SetActive(cannonSkinPage, false);
    SelectTab(1);  // back to the page with the skin entry buttons
}

void ShopPanel::OpenCannonSkinPage() {
    // Drops an earlier wait, so repeated calls leave at most one pending.
    openCannonPage_.Stop();
    // Called while the shop may still be opening: a routine on the shop would not run before its enable,
    // so an inactive shop lets the interface manager carry the wait.
    if (gameObject().activeInHierarchy())
        openCannonPage_ = StartRoutine(*this, ShowCannonPageNextFrame(this));
    else if (UIManager* ui = UIManager::Instance())
        openCannonPage_ = StartRoutine(*ui, ShowCannonPageNextFrame(this));
}

// Static, with a Ref to the shop, because the routine may run on the interface manager and outlive
// the shop.
Routine ShopPanel::ShowCannonPageNextFrame(Ref<ShopPanel> shop) {
    // Enabling the shop runs SelectTab(0), which hides the launcher page; showing it a frame later
    // puts it after that.
    co_await NextFrame{};
    if (!shop) co_return;
    for (const Ref<GameObject>& page : shop->tabPages) SetActive(page, false);
    SetActive(shop->tabBar, false);
    // Enabling the page lets its list fill itself and redirect the close button.
    SetActive(shop->cannonSkinPage, true);
}

// Null when no parent is a shop and the interface manager has none either, so callers test the
// result.
ShopPanel* ShopPanel::Of(const GameObject& object) {
    if (auto* shop = object.GetComponentInParent<ShopPanel>()) return shop;
    UIManager* ui = UIManager::Instance();
    return ui && ui->shopPanel ? ui->shopPanel->GetComponent<ShopPanel>() : nullptr;
}
