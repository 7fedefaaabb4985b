#pragma once
#include <limits>

#include "platform/Component.h"
#include "platform/Vec.h"

class b2Joint;
class Physics2D;
class Rigidbody2D;

// Holds this object's Rigidbody2D fixed to another body (or, with none set, to the world) as they stood
// when the joint was made. The joint exists while enabled and both bodies are in the world; disabling it
// lets them go at the next step. With a frequency above 0 the hold is springy. A joint pulled harder than
// breakForce (or twisted harder than breakTorque) breaks: it lets go at once and is destroyed.
class FixedJoint2D final : public Behaviour {
public:
    COMPONENT_TYPE(FixedJoint2D)
    ~FixedJoint2D() override;
    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    Rigidbody2D* attachedRigidbody() const;
    // Null for the world. A body set here and later destroyed leaves the joint holding nothing.
    Rigidbody2D* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // Anchor on this body (local); and on the connected body, worked out when the joint is made unless
    // autoConfigureConnectedAnchor is off.
    Vector2 anchor() const { return anchor_; }
    void SetAnchor(Vector2 a);
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector2 a);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    // Whether the two bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);
    float breakForce() const { return breakForce_; }
    void SetBreakForce(float force) { breakForce_ = force; }
    float breakTorque() const { return breakTorque_; }
    void SetBreakTorque(float torque) { breakTorque_ = torque; }

    // Whether the joint is holding now.
    bool isHolding() const { return joint_ != nullptr; }
    // Force and torque the joint put on this object's body during the last step.
    Vector2 reactionForce() const { return reactionForce_; }
    float reactionTorque() const { return reactionTorque_; }

private:
    friend class Physics2D;
    void Remake();
    void DestroyJoint();
    void Forget();
    // Physics2D: makes the joint once both bodies exist; after the step, measures it and breaks it.
    void PrepareStep();
    void FinishStep(float dt);
    // Box2D dropped the joint with one of its bodies.
    void JointGone() { joint_ = nullptr; }

    Ref<Rigidbody2D> connectedBody_;
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool autoConfigureConnectedAnchor_ = true;
    bool enableCollision_ = false;
    float frequency_ = 0;
    float dampingRatio_ = 0;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float breakTorque_ = std::numeric_limits<float>::infinity();

    Physics2D* physics_ = nullptr;
    b2Joint* joint_ = nullptr;
    uint32_t physicsSlot_ = 0;
    Vector2 reactionForce_;
    float reactionTorque_ = 0;
};
