#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Renderer;

// The press button of a fan. The fan starts in the opposite of the state the press gives it; the first
// body entering the button uses it up, and only a structure piece or an animal switches the fan.
class FanTrigger final : public Behaviour {
public:
    COMPONENT_TYPE(FanTrigger)

    Ref<Transform> button;
    Ref<Behaviour> fanEffect;
    Ref<Behaviour> fanComponent;
    Ref<Renderer> fanRenderer;
    bool turnsOn = true;
    bool fired = false;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void SetFanActive(bool active);

    static constexpr float kPressDepth = 0.1f;
};
