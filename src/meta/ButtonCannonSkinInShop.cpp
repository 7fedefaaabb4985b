/*
 * Shows how many cannon skins are owned and opens their page in the shop. The count is rebuilt
 * whenever the button is enabled, so 3 of 12 reads "3 /12 Skin Collected".
 */
#include "meta/ButtonCannonSkinInShop.h"

#include <string>

#include "data/DataManager.h"
#include "meta/ShopPanel.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/Text.h"
#include "shell/UIManager.h"

void ButtonCannonSkinInShop::Fields(FieldVisitor& v) {
    v.Field("button", button);
    v.Field("collectedText", collectedText);
}

void ButtonCannonSkinInShop::Awake() {
    if (!button) button = gameObject().GetComponent<Button>();
    if (button) button->onClick.AddListener(*this, [this] { Open(); });
}

void ButtonCannonSkinInShop::OnEnable() {
    const DataManager& data = *DataManager::Instance();
    if (collectedText)
        collectedText->SetText(std::to_string(data.CountOwnedCannonSkins()) + " /" +
                               std::to_string(data.dataSkinCannons.size()) + " Skin Collected");
}

// Outside a shop panel nothing happens. Otherwise the skin page opens, and the second tab page and
// the tab bar are hidden, each step skipped if its object is not set.
void ButtonCannonSkinInShop::Open() {
    ShopPanel* shop = ShopPanel::Of(gameObject());
    if (!shop) return;
    if (shop->cannonSkinPage) shop->cannonSkinPage->SetActive(true);
    if (shop->tabPages.size() > 1 && shop->tabPages[1]) shop->tabPages[1]->SetActive(false);
    if (shop->tabBar) shop->tabBar->SetActive(false);
}
