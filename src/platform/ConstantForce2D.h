#pragma once
#include "platform/Component.h"
#include "platform/Vec.h"

class Physics2D;

// Pushes this object's Rigidbody2D on every step: a force in world axes, one in the body's own axes, and
// a torque.
class ConstantForce2D final : public Behaviour {
public:
    COMPONENT_TYPE(ConstantForce2D)
    ~ConstantForce2D() override;
    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    Vector2 force() const { return force_; }
    void SetForce(Vector2 f) { force_ = f; }
    Vector2 relativeForce() const { return relativeForce_; }
    void SetRelativeForce(Vector2 f) { relativeForce_ = f; }
    float torque() const { return torque_; }
    void SetTorque(float t) { torque_ = t; }

private:
    friend class Physics2D;
    void Apply();
    void Forget() { physics_ = nullptr; }
    Vector2 force_;
    Vector2 relativeForce_;
    float torque_ = 0;
    Physics2D* physics_ = nullptr;
    uint32_t physicsSlot_ = 0;
};
