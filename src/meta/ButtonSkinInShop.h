#pragma once
#include "animals/TypeBird.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class Image;
class Text;

// Opens the animal-skin page of the shop for one animal and tells how many of its skins are owned.
class ButtonSkinInShop final : public Behaviour {
public:
    COMPONENT_TYPE(ButtonSkinInShop)

    TypeBird animal = TypeBird::Monkey;
    // The animal's name as its Normal skin row gives it.
    Ref<Text> label;
    Ref<Button> button;
    Ref<Text> collectedText;
    // The animal in its Normal skin.
    Ref<Image> icon;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void Open();
};
