#pragma once
#include "platform/Selectable.h"
#include "platform/UiEvent.h"

// A pressable control: onClick runs when a press and release land on it while it is interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    COMPONENT_TYPE(Button)

    void Fields(FieldVisitor& visitor) override { SelectableFields(visitor); }
    void OnPointerClick(PointerEventData& eventData) override;

    UiEvent<> onClick;
};
