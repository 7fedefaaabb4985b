#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;
class Text;
class UIManager;

// A coin counter that is also a way into the shop. While enabled it is one of the game's coin labels, so
// every change of the balance reaches it.
class ButtonCoin final : public Behaviour {
public:
    COMPONENT_TYPE(ButtonCoin)

    Ref<Text> coinText;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetCoinText(int amount);

private:
    Ref<Button> button_;
    Ref<UIManager> registeredWith_;
};
