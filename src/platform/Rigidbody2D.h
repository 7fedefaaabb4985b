#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Vec.h"

class b2Body;
class Collider2D;
class Physics2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };
enum class CollisionDetectionMode2D { Discrete, Continuous };

// A body the physics world moves. Its colliders are the enabled Collider2D on its object and on children
// that have no nearer Rigidbody2D. The body exists while the object is active in hierarchy: it starts at
// the object's world position and rotation, the transform follows it after every step, and moving the
// transform from code moves the body. Angles are degrees, like the Transform.
class Rigidbody2D final : public Component {
public:
    COMPONENT_TYPE(Rigidbody2D)
    ~Rigidbody2D() override;
    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    // May change at any time; a body made static stops at once, made dynamic again it falls from rest.
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // True makes it kinematic, false dynamic.
    void SetIsKinematic(bool kinematic);

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // With useAutoMass off (the default) the body weighs `mass` whatever the size of its colliders; with it
    // on, the mass comes from the colliders' area and density.
    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool automatic);
    // Rotational inertia about the centre of mass.
    float inertia() const;
    // Local centre of mass; setting it overrides the one the colliders give.
    Vector2 centerOfMass() const;
    void SetCenterOfMass(Vector2 local);
    Vector2 worldCenterOfMass() const;
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // A body that is not simulated takes part in nothing (no contacts, no queries) and keeps its place.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void SetSleepMode(RigidbodySleepMode2D mode);
    // Continuous keeps a fast body from passing through thin dynamic bodies as well as static ones.
    CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    // The body's own place; setting them moves the body at once (the transform follows after the step).
    Vector2 position() const;
    void SetPosition(Vector2 p);
    float rotation() const;
    void SetRotation(float degrees);
    // Carries the body to this place during the next step, pushing what is in the way (for kinematic
    // movers such as gates and saws); its velocity is left as it was.
    void MovePosition(Vector2 p);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();

    // The colliders attached to this body now.
    std::vector<Collider2D*> attachedColliders() const;

private:
    friend class Physics2D;
    friend class Collider2D;
    friend class FixedJoint2D;
    friend class AreaEffector2D;
    friend class ConstantForce2D;
    void CreateBody();
    // Takes the body out of the world; colliders still enabled find a new home.
    void ReleaseBody();
    void ApplyMassSettings();
    void Forget();
    void AttachColliderList(Collider2D& c);
    void DetachColliderList(Collider2D& c);
    // Physics2D calls these around each step.
    void PrepareStep(float dt);
    void FinishStep();
    // A transform moved by code moves the body.
    void SyncFromTransform();
    void PrepareMove(float dt);
    void SyncToTransform();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    bool useAutoMass_ = false;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool simulated_ = true;
    bool freezeRotation_ = false;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
    Vector2 centerOfMass_;
    bool customCenterOfMass_ = false;
    // Kept while there is no body, applied when it is made.
    Vector2 velocity_;
    float angularVelocity_ = 0;

    Physics2D* physics_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Ref<Collider2D>> colliders_;
    uint32_t physicsSlot_ = 0;
    // The transform pose the body was last synced with, to notice moves made by code.
    Vector2 syncedPosition_;
    float syncedRotation_ = 0;
    // Pending MovePosition/MoveRotation and the velocity to put back after the step.
    bool movePending_ = false, rotatePending_ = false, moving_ = false;
    Vector2 moveTarget_;
    float rotateTarget_ = 0;
    Vector2 savedVelocity_;
    float savedAngularVelocity_ = 0;
    // Effector pass that last pushed this body, so a body overlapping with two colliders is pushed once.
    uint32_t effectorStamp_ = 0;
};
