/*
 * Registers with the current physics world when enabled and, on each Apply, pushes the body of the
 * Rigidbody2D on the same object. A null physics_ means not registered: OnEnable then registers,
 * while OnDisable and the destructor have nothing to undo.
 */
#include "platform/ConstantForce2D.h"

#include <box2d/b2_body.h>

#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Rigidbody2D.h"

ConstantForce2D::~ConstantForce2D() {
    if (physics_) physics_->Unregister(*this);
}

void ConstantForce2D::Fields(FieldVisitor& visitor) {
    visitor.Field("force", force_);
    visitor.Field("relativeForce", relativeForce_);
    visitor.Field("torque", torque_);
}

void ConstantForce2D::OnEnable() {
    if (!physics_) Physics2D::Current().Register(*this);
}

void ConstantForce2D::OnDisable() {
    if (physics_) physics_->Unregister(*this);
}

void ConstantForce2D::Apply() {
    if (!isActiveAndEnabled()) return;
    Rigidbody2D* rb = GetComponent<Rigidbody2D>();
    if (!rb || !rb->body_ || rb->bodyType() != RigidbodyType2D::Dynamic || !rb->simulated()) return;
    b2Body& body = *rb->body_;
    // A zero push must not keep the body from sleeping.
    const b2Vec2 relative = body.GetWorldVector({relativeForce_.x, relativeForce_.y});
    // On a body turned by 90 degrees, a relativeForce of (1, 0) pushes along (0, 1) in the world.
    const b2Vec2 total(force_.x + relative.x, force_.y + relative.y);
    if (total.x != 0 || total.y != 0) body.ApplyForceToCenter(total, true);
    if (torque_ != 0) body.ApplyTorque(torque_, true);
}
