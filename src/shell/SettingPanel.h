#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;

// The settings screen: a row per setting (SettingStatus) and a close button.
class SettingPanel final : public Behaviour {
public:
    COMPONENT_TYPE(SettingPanel)

    Ref<Button> closeButton;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
};
