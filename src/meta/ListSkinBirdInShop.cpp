/*
 * Lists the skins of one animal in the shop and makes the chosen one current. On enable the list
 * takes the animal from ShopPanel and spawns an item per matching row from the pool. An item that
 * is selected arrives through onSkinItemChanged, and OnItemSelected then moves the highlight,
 * stores the choice and updates the preview.
 */
#include "meta/ListSkinBirdInShop.h"

#include <vector>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/SmartPool.h"
#include "meta/ShopPanel.h"
#include "meta/SkinOnceInShop.h"
#include "meta/SkinParentUpdate.h"
#include "platform/FieldVisitor.h"
#include "platform/ProcessReset.h"
#include "shell/UIManager.h"

// Static, so it is shared by all lists and outlives each of them.
Ref<SkinOnceInShop> ListSkinBirdInShop::selectedItem;

namespace {
void ResetSelection() { ListSkinBirdInShop::selectedItem.Reset(); }
}  // namespace

void ListSkinBirdInShop::Fields(FieldVisitor& v) {
    v.Asset("itemTemplate", itemTemplate);
    v.Field("preview", preview);
    v.Enum("animal", animal, EnumTraits<TypeBird>::names);
}

void ListSkinBirdInShop::Awake() {
    // A static local is initialised once, so the reset is registered a single time however many
    // lists wake up.
    static const bool registered = (ProcessReset::Register(&ResetSelection), true);
    (void)registered;
    GameEvents::Get()
        .onSkinItemChanged.Subscribe([this](SkinOnceInShop* item) { OnItemSelected(item); })
        .AddTo(gameObject());
}

void ListSkinBirdInShop::OnEnable() {
    ShopPanel* shop = ShopPanel::Of(gameObject());
    // Has to come before Fill: an item may report itself selected during its setup, and
    // OnItemSelected stores that skin under the animal set here.
    if (shop) animal = shop->selectedAnimal;
    Fill(animal);
    if (preview && selectedItem) preview->Show(selectedItem->skin);
    // While this page is open, closing must not leave the shop; OnDisable sets it back.
    if (shop) shop->closeExitsShop = false;
}

void ListSkinBirdInShop::OnDisable() {
    if (ShopPanel* shop = ShopPanel::Of(gameObject())) shop->closeExitsShop = true;
}

void ListSkinBirdInShop::Fill(TypeBird kind) {
    SmartPool* pool = SmartPool::Instance();
    if (!pool || itemTemplate.empty()) return;
    // Copied: setting an item up may publish it, and the table must not move under the loop.
    const std::vector<DataSkin> rows = GameManager::Instance()->GetDataSkins();
    for (const DataSkin& row : rows) {
        if (row.typeOfCharacter != kind) continue;
        GameObject* copy = pool->Spawn(itemTemplate, transform().position(), 0);
        // A failed spawn ends the filling and leaves the items made so far.
        if (!copy) return;
        copy->transform().SetParent(&transform());
        // Set after parenting, so x and y are 1 relative to the list; z keeps its value.
        copy->transform().SetLocalScale({1, 1, copy->transform().localScale().z});
        if (auto* item = copy->GetComponent<SkinOnceInShop>()) item->Setup(row);
    }
}

void ListSkinBirdInShop::ClearList() {
    if (SmartPool* pool = SmartPool::Instance()) pool->DespawnChildren(transform());
}

void ListSkinBirdInShop::OnItemSelected(SkinOnceInShop* item) {
    if (!item) return;
    // Choosing the selected item again must not switch off its own highlight, so only a different
    // one is deselected.
    if (selectedItem && selectedItem.Get() != item) selectedItem->SetSelected(false);
    selectedItem = item;
    GameManager::Instance()->SetCurrentSkin(animal, item->skin.typeOfSkin);
    if (preview) preview->Show(item->skin);
}
