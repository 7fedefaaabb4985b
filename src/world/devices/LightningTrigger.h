#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Lightning;

// The press button that switches a lightning beam off for good.
class LightningTrigger final : public Behaviour {
public:
    COMPONENT_TYPE(LightningTrigger)

    Ref<Lightning> lightning;
    Ref<Transform> button;
    bool fired = false;

    void Fields(FieldVisitor& visitor) override;
    void OnTriggerEnter2D(Collider2D& other) override;

    static constexpr float kPressDepth = 0.1f;
};
