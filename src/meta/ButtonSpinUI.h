#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;

// The way into the lucky spin from the menu. Its badge says a spin is waiting (banked or free).
class ButtonSpinUI final : public Behaviour {
public:
    COMPONENT_TYPE(ButtonSpinUI)

    Ref<Button> button;
    Ref<GameObject> badge;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
};
