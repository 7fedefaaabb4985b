#pragma once
#include "core/Mode.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;

// The older, smaller level-select panel: back to home, or a mode chosen and the level list opened in it.
class SelectLevelPanel1 final : public Behaviour {
public:
    COMPONENT_TYPE(SelectLevelPanel1)

    Ref<Button> buttonBackToMainPanel;
    Ref<Button> buttonNormal;
    Ref<Button> buttonHard;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnClickHard();
    // The mode becomes the current one and the level list opens ("Coming soon!" for Hard while the mode
    // choice is off).
    void Choose(Mode mode);
};
