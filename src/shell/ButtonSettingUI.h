#pragma once
#include "platform/Component.h"

// On a menu button: a press opens the settings screen.
class ButtonSettingUI final : public Behaviour {
public:
    COMPONENT_TYPE(ButtonSettingUI)

    void Awake() override;
};
