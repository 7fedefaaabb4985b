#pragma once
#include "platform/Component.h"
#include "platform/Vec.h"

class Physics2D;

// Pushes every dynamic body that overlaps a collider of this object marked usedByEffector (normally a
// trigger): a force of forceMagnitude (give or take up to forceVariation, drawn per push) along forceAngle
// degrees, measured in this object's axes unless useGlobalAngle, plus drag against the body's motion. A
// body overlapping through several colliders is pushed once per step.
class AreaEffector2D final : public Behaviour {
public:
    COMPONENT_TYPE(AreaEffector2D)
    ~AreaEffector2D() override;
    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    float forceMagnitude() const { return forceMagnitude_; }
    void SetForceMagnitude(float f) { forceMagnitude_ = f; }
    float forceAngle() const { return forceAngle_; }
    void SetForceAngle(float degrees) { forceAngle_ = degrees; }
    bool useGlobalAngle() const { return useGlobalAngle_; }
    void SetUseGlobalAngle(bool global) { useGlobalAngle_ = global; }
    float forceVariation() const { return forceVariation_; }
    void SetForceVariation(float v) { forceVariation_ = v; }
    float drag() const { return drag_; }
    void SetDrag(float d) { drag_ = d; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d) { angularDrag_ = d; }
    // Layers of the bodies' colliders it acts on (when useColliderMask).
    bool useColliderMask() const { return useColliderMask_; }
    void SetUseColliderMask(bool use) { useColliderMask_ = use; }
    int colliderMask() const { return colliderMask_; }
    void SetColliderMask(int mask) { colliderMask_ = mask; }

private:
    friend class Physics2D;
    void Apply(uint32_t pass);
    void Forget() { physics_ = nullptr; }
    float forceMagnitude_ = 0;
    float forceAngle_ = 0;
    bool useGlobalAngle_ = false;
    float forceVariation_ = 0;
    float drag_ = 0;
    float angularDrag_ = 0;
    bool useColliderMask_ = true;
    int colliderMask_ = -1;
    Physics2D* physics_ = nullptr;
    uint32_t physicsSlot_ = 0;
};
