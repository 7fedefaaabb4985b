#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Rect.h"
#include "platform/Vec.h"

class b2Body;
class b2Fixture;
class ColliderShapeBuilder;
class Physics2D;
class Rigidbody2D;

// Surface of a collider: friction (0 slides freely) and bounciness (0 no bounce, 1 keeps all the speed).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;
    bool operator==(const PhysicsMaterial2D&) const = default;
};

// Base of the shapes that collide. A collider belongs to the nearest Rigidbody2D on its object or above
// it; with none it is static, fixed where its transform puts it (moving the transform moves it). The
// transform's scale applies to the shape. A trigger reports OnTriggerEnter2D/Exit2D instead of colliding.
// Contact and trigger calls go to every component of the collider's object and of its body's object,
// disabled ones included.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;
    const char* TypeName() const override { return "Collider2D"; }
    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Shift of the shape in the object's local space.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    PhysicsMaterial2D sharedMaterial() const { return material_; }
    void SetSharedMaterial(PhysicsMaterial2D material);
    float friction() const { return material_.friction; }
    float bounciness() const { return material_.bounciness; }
    // Only weighs in when the body uses its colliders for its mass (Rigidbody2D::useAutoMass).
    float density() const { return density_; }
    void SetDensity(float density);
    // An AreaEffector2D on the same object acts through this collider.
    bool usedByEffector() const { return usedByEffector_; }
    void SetUsedByEffector(bool used) { usedByEffector_ = used; }

    // The body this collider moves with; null when static.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the world point lies inside the shape.
    bool OverlapPoint(Vector2 worldPoint) const;
    // The world box around the shape as it stands now; empty (zero size at the object) while not in physics.
    Rect bounds() const;

protected:
    Collider2D() = default;
    // The fields every collider shares; derived Fields() call it first.
    void ColliderFields(FieldVisitor& visitor);
    // Derived setters call this after changing the shape.
    void ShapeChanged();
    // Adds the shape's pieces in the body's frame.
    virtual void BuildShapes(ColliderShapeBuilder& builder) const = 0;

private:
    friend class Physics2D;
    friend class Rigidbody2D;
    friend class AreaEffector2D;
    friend class ContactTracker;
    Rigidbody2D* FindRigidbody() const;
    void Attach();
    void Detach();
    void BuildFixtures();
    void DestroyFixtures();
    void Rebuild();
    void Forget();
    // Before each step: drops out when destroyed, follows layer, scale and placement changes.
    void PrepareStep();
    // Place relative to the body's object (zero when on the same object).
    void RelativePose(Vector2& position, float& degrees) const;
    bool MatchesQuery(int layerMask, bool hitTriggers) const;

    bool isTrigger_ = false;
    Vector2 offset_;
    PhysicsMaterial2D material_;
    float density_ = 1;
    bool usedByEffector_ = false;

    Physics2D* physics_ = nullptr;
    b2Body* body_ = nullptr;
    bool ownsBody_ = false;
    Ref<Rigidbody2D> attached_;
    bool bodyElsewhere_ = false;  // attached to a body on another object (a parent): placed relative to it
    std::vector<b2Fixture*> fixtures_;
    uint32_t physicsSlot_ = 0;
    int layer_ = 0;
    // What the fixtures were built for, to notice when they must be rebuilt.
    Vector3 builtScale_{1, 1, 1};
    Vector2 builtPosition_;
    float builtRotation_ = 0;
    // Transform pose the own static body was last placed at.
    Vector2 syncedPosition_;
    float syncedRotation_ = 0;
};
