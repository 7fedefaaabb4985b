/*
 * Presents one animal in the shop and leads to the page with its skins. Each enable refreshes the
 * owned count, name and icon from GameManager; a press hands the animal to the ShopPanel and swaps
 * the tab view for the skin page.
 */
#include "meta/ButtonSkinInShop.h"

#include <string>

#include "core/GameManager.h"
#include "core/KEnum.h"
#include "data/DataRecords.h"
#include "meta/ShopPanel.h"
#include "platform/Button.h"
#include "platform/FieldVisitor.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "shell/UIManager.h"

void ButtonSkinInShop::Fields(FieldVisitor& v) {
    v.Enum("animal", animal, EnumTraits<TypeBird>::names);
    v.Field("label", label);
    v.Field("button", button);
    v.Field("collectedText", collectedText);
    v.Field("icon", icon);
}

void ButtonSkinInShop::Awake() {
    // A button set through the fields wins; otherwise the one on this object is used.
    if (!button) button = gameObject().GetComponent<Button>();
    if (button) button->onClick.AddListener(*this, [this] { Open(); });
}

void ButtonSkinInShop::OnEnable() {
    const GameManager& game = *GameManager::Instance();
    if (collectedText) collectedText->SetText(std::to_string(game.CountOwnedSkins(animal)) + " /3 Skin Collected");
    // The first Normal row of the animal gives the name. If there is none, the label keeps its
    // text.
    for (const DataSkin& row : game.GetDataSkins())
        if (row.typeOfCharacter == animal && row.typeOfSkin == TypeOfSkin::Normal) {
            if (label) label->SetText(row.nameSkin);
            break;
        }
    // The folder comes from the enum name and the file from the skin name, so renaming either
    // means moving the sprite.
    if (icon)
        icon->SetSprite(std::string("Sprites/Characters/") + KEnum::Name(animal) + "/" +
                        GameManager::SkinName(animal, TypeOfSkin::Normal));
}

void ButtonSkinInShop::Open() {
    ShopPanel* shop = ShopPanel::Of(gameObject());
    if (!shop) return;
    // The list reads the animal when its page opens.
    shop->selectedAnimal = animal;
    if (shop->animalSkinPage) shop->animalSkinPage->SetActive(true);
    if (shop->tabPages.size() > 1 && shop->tabPages[1]) shop->tabPages[1]->SetActive(false);
    if (shop->tabBar) shop->tabBar->SetActive(false);
}
