#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec.h"

class Rigidbody2D;

// The press button of a gate: pressed by a structure piece, an enemy or friend, or an animal, it slides
// the gate down along its own axis, a fixed step each rendered frame, until it has travelled its length.
class GateTrigger final : public Behaviour {
public:
    COMPONENT_TYPE(GateTrigger)

    Ref<Rigidbody2D> gate;
    Ref<Transform> button;
    float travelFactor = 1;
    float stepPerFrame = 0.05f;
    Vector2 gateStart;
    bool fired = false;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void OpenGate();

    static constexpr float kPressDepth = 0.15f;

private:
    Routine MoveGate();
};
