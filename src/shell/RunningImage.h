#pragma once
#include "platform/Component.h"

// A banner that runs across from the left each time it is shown.
class RunningImage final : public Behaviour {
public:
    COMPONENT_TYPE(RunningImage)
    float duration = 1;
    static constexpr float kStartX = -2140;
    static constexpr float kEndX = 650;

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
};
