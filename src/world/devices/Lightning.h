#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class Renderer;

// A lightning beam between two posts. It removes every animal that flies into it; anything solid
// between the posts blocks it (hidden until the way is clear again); its button switches it off for good.
class Lightning final : public Behaviour {
public:
    COMPONENT_TYPE(Lightning)

    Ref<Renderer> beamRenderer;
    Ref<Behaviour> beamComponent;
    Ref<Transform> endA, endB;
    // Layers of the bodies that block the beam: debris, ground, pieces, enemies and friends by default.
    int blockMask = (1 << 0) | (1 << 6) | (1 << 8) | (1 << 9);
    float length = 0;
    bool isOff = false;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void SetBeamVisible(bool visible);
    void SwitchOff();
};
