#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;

// The rating request opened after some wins (RatePrompt holds its rule and stored marks). "Rate" opens the
// game's store page and never asks again; "later" asks again hoursToRateAgain hours from now.
class RateUsPanel final : public Behaviour {
public:
    COMPONENT_TYPE(RateUsPanel)

    Ref<Button> rateButton;
    Ref<Button> laterButton;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
};
