#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "powerups/TypeOfPowerup.h"

class Button;
class Text;

// One powerup for sale in the shop. A locked one cannot be bought; pressing it says why.
class ButtonPowerupInShop final : public Behaviour {
public:
    COMPONENT_TYPE(ButtonPowerupInShop)
    static constexpr const char* kLockedNotice = "Keep playing to unlock more Power Up !";

    TypeOfPowerup powerupType = TypeOfPowerup::StrengthPotion;
    int price = 0;
    Ref<Text> priceText;
    Ref<Text> countText;
    Ref<Button> buyButton;
    Ref<GameObject> lockedDecor;
    Ref<Button> lockedButton;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void Refresh();
    void Buy();
};
