#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Image;

// A HUD picture the developer toggle can fade; it goes away with its object once it is switched off.
class ControlCharacterUIGameplay final : public Behaviour {
public:
    COMPONENT_TYPE(ControlCharacterUIGameplay)

    Ref<Image> image;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnDisable() override;
    void SetVisible(bool visible);
};
