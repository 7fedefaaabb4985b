#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Selectable;

// Marks an interface control that stays usable while the player aims: aiming may start over it (the
// pointer tests skip it), its interactable state follows whether the aiming press was over such a control,
// and one behaviour of its object is switched on while aiming and off otherwise.
class InteractableIfPointOver final : public Behaviour {
public:
    COMPONENT_TYPE(InteractableIfPointOver)
    Ref<Selectable> control;
    Ref<Behaviour> aimingBehaviour;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
};
