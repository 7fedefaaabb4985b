#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;

// The older, smaller level-select panel: back to home, and a mode choice whose Hard mode is not open yet.
class SelectLevelPanel1 final : public Behaviour {
public:
    COMPONENT_TYPE(SelectLevelPanel1)

    Ref<Button> buttonBackToMainPanel;
    Ref<Button> buttonNormal;
    Ref<Button> buttonHard;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnClickHard();
};
