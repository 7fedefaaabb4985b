#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;

// Over a demonstration of the map's solution: the whole screen is held (the player's taps neither aim
// nor reach the HUD) and a label says it is a demonstration. A tap on the label ends it early; the map
// then restarts for the player.
class SolutionPanel final : public Behaviour {
public:
    COMPONENT_TYPE(SolutionPanel)

    Ref<Button> label;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
};
