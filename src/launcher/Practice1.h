#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Button;

// The first practice map's overlay: it brings up the aiming hints, and its button skips the training
// for the first-run story.
class Practice1 final : public Behaviour {
public:
    COMPONENT_TYPE(Practice1)
    Ref<Button> skipButton;

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t listener_ = 0;
};
