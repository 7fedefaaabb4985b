#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class Text;

// Opens the launcher-skin page of the shop and tells how many launcher skins are owned.
class ButtonCannonSkinInShop final : public Behaviour {
public:
    COMPONENT_TYPE(ButtonCannonSkinInShop)

    Ref<Button> button;
    Ref<Text> collectedText;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void Open();
};
