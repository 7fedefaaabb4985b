/*
 * Shows the launcher skins as pooled copies of one template, one per data row, in the order the
 * data manager returns them. Enabling fills the list, and selecting a skin empties and refills it.
 * Fill only appends, so the old items must be cleared first; disabling does not do that here,
 * ShopPanel clears the list when it selects a tab.
 */
#include "meta/ListSkinCannonInShop.h"

#include <algorithm>
#include <vector>

#include "core/GameEvents.h"
#include "core/SmartPool.h"
#include "data/DataManager.h"
#include "meta/ShopPanel.h"
#include "meta/SkinCannonOnceInShop.h"
#include "platform/FieldVisitor.h"
#include "platform/RectTransform.h"
#include "shell/UIManager.h"

void ListSkinCannonInShop::Fields(FieldVisitor& v) { v.Asset("itemTemplate", itemTemplate); }

void ListSkinCannonInShop::Awake() {
    // A selection changes which item is in use and which may be selected: rebuild them all.
    GameEvents::Get()
        .onCannonSkinSelected.Subscribe([this](int) {
            ClearList();
            Fill();
        })
        .AddTo(gameObject());
}

void ListSkinCannonInShop::OnEnable() {
    // While this list is enabled, the shop's close button leads back to the tab pages.
    if (ShopPanel* shop = ShopPanel::Of(gameObject())) shop->closeExitsShop = false;
    Fill();
}

void ListSkinCannonInShop::OnDisable() {
    if (ShopPanel* shop = ShopPanel::Of(gameObject())) shop->closeExitsShop = true;
}

void ListSkinCannonInShop::Fill() {
    SmartPool* pool = SmartPool::Instance();
    if (!pool || itemTemplate.empty()) return;
    for (const DataSkinCannon& row : DataManager::Instance()->GetDataSkinCannonsInShopOrder()) {
        GameObject* copy = pool->Spawn(itemTemplate, transform().position(), 0);
        if (!copy) return;
        copy->transform().SetParent(&transform());
        // Width and height go back to 1 under the new parent; depth keeps its value.
        copy->transform().SetLocalScale({1, 1, copy->transform().localScale().z});
        if (auto* item = copy->GetComponent<SkinCannonOnceInShop>()) item->Setup(row.idSkin);
    }
}

void ListSkinCannonInShop::ClearList() {
    if (SmartPool* pool = SmartPool::Instance()) pool->DespawnChildren(transform());
}

void ListSkinCannonInShop::ScrollTo(int idSkin) {
    // Items are 450 apart: index 3 gives -1350, while index 8 gives -3600 and is held at -3500.
    const float x = static_cast<float>(DataManager::Instance()->GetCannonSkinShopIndex(idSkin)) * -kItemStep;
    if (auto* rect = gameObject().GetComponent<RectTransform>())
        rect->SetAnchoredPosition({std::clamp(x, kMinScroll, 0.f), 0});
}
