/*
 * Holds this object's body to another, or to the physics world's ground body, with a Box2D weld
 * joint that is built late. Enabling only registers with Physics2D; PrepareStep makes the joint
 * when there is none, and FinishStep reads its reaction and breaks it past a limit. Setters that
 * change the geometry drop the joint so that the next PrepareStep rebuilds it, while the spring
 * setters adjust the live one.
 */
#include "platform/FixedJoint2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Physics2D.h"
#include "platform/PhysicsHandles.h"
#include "platform/Rigidbody2D.h"

FixedJoint2D::~FixedJoint2D() {
    if (!physics_) return;
    // The joint goes before the registration, because DestroyJoint reaches the world through
    // physics_ and does not check it for null.
    DestroyJoint();
    physics_->Unregister(*this);
}

void FixedJoint2D::Fields(FieldVisitor& visitor) {
    visitor.Field("connectedBody", connectedBody_);
    visitor.Field("anchor", anchor_);
    visitor.Field("connectedAnchor", connectedAnchor_);
    visitor.Field("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor_);
    visitor.Field("enableCollision", enableCollision_);
    visitor.Field("frequency", frequency_);
    visitor.Field("dampingRatio", dampingRatio_);
    visitor.Field("breakForce", breakForce_);
    visitor.Field("breakTorque", breakTorque_);
}

void FixedJoint2D::OnEnable() {
    if (!physics_) Physics2D::Current().Register(*this);
}

void FixedJoint2D::OnDisable() {
    if (!physics_) return;
    DestroyJoint();
    physics_->Unregister(*this);
}

// Drops both pointers without calling into Box2D. Afterwards OnDisable and the destructor return
// at once.
void FixedJoint2D::Forget() {
    joint_ = nullptr;
    physics_ = nullptr;
}

Rigidbody2D* FixedJoint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void FixedJoint2D::DestroyJoint() {
    if (!joint_) return;
    physics_->world().DestroyJoint(joint_);
    joint_ = nullptr;
}

// Made again at the next step from the bodies' places then.
void FixedJoint2D::Remake() { DestroyJoint(); }

void FixedJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    Remake();
}

void FixedJoint2D::SetAnchor(Vector2 a) {
    anchor_ = a;
    Remake();
}

void FixedJoint2D::SetConnectedAnchor(Vector2 a) {
    connectedAnchor_ = a;
    // In automatic mode PrepareStep overwrites this value when it makes the joint, so a rebuild
    // would gain nothing.
    if (!autoConfigureConnectedAnchor_) Remake();
}

void FixedJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigureConnectedAnchor_ = automatic;
    Remake();
}

void FixedJoint2D::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Remake();
}

namespace {
void ApplyStiffness(b2WeldJoint& joint, float frequency, float dampingRatio) {
    float stiffness = 0, damping = 0;
    // At frequency 0 both values stay 0, which Box2D takes as a rigid weld, and dampingRatio has
    // no effect.
    if (frequency > 0) b2AngularStiffness(stiffness, damping, frequency, dampingRatio, joint.GetBodyA(), joint.GetBodyB());
    joint.SetStiffness(stiffness);
    joint.SetDamping(damping);
}
}  // namespace

void FixedJoint2D::SetFrequency(float hertz) {
    frequency_ = hertz;
    if (joint_) ApplyStiffness(*static_cast<b2WeldJoint*>(joint_), frequency_, dampingRatio_);
}

void FixedJoint2D::SetDampingRatio(float ratio) {
    dampingRatio_ = ratio;
    if (joint_) ApplyStiffness(*static_cast<b2WeldJoint*>(joint_), frequency_, dampingRatio_);
}

void FixedJoint2D::PrepareStep() {
    if (joint_ || !isActiveAndEnabled()) return;
    Rigidbody2D* rb = attachedRigidbody();
    if (!rb || !rb->body_) return;
    b2Body* other = &physics_->groundBody();
    // Compared with an empty Ref, not tested through Get(): a body that was never set means the
    // ground, while one that was set and has died makes Get() null and no joint is made.
    if (connectedBody_ != Ref<Rigidbody2D>()) {
        Rigidbody2D* c = connectedBody_.Get();
        if (!c || !c->body_ || c == rb) return;
        other = c->body_;
    }
    const b2Vec2 local(anchor_.x, anchor_.y);
    if (autoConfigureConnectedAnchor_) {
        // With unrotated bodies at (2,0) and (5,0), anchor (1,0) is world (3,0), so the connected
        // anchor becomes (-2,0).
        const b2Vec2 p = other->GetLocalPoint(rb->body_->GetWorldPoint(local));
        connectedAnchor_ = {p.x, p.y};
    }
    b2WeldJointDef def;
    def.bodyA = rb->body_;
    def.bodyB = other;
    def.localAnchorA = local;
    def.localAnchorB.Set(connectedAnchor_.x, connectedAnchor_.y);
    // The present angle difference becomes the rest pose, so the weld does not twist the bodies
    // when it is made.
    def.referenceAngle = other->GetAngle() - rb->body_->GetAngle();
    def.collideConnected = enableCollision_;
    def.userData.pointer = PackHandle(*this);
    joint_ = physics_->world().CreateJoint(&def);
    ApplyStiffness(*static_cast<b2WeldJoint*>(joint_), frequency_, dampingRatio_);
}

void FixedJoint2D::FinishStep(float dt) {
    if (!joint_) {
        reactionForce_ = {};
        reactionTorque_ = 0;
        return;
    }
    // Box2D reports what the joint does to the connected body; this body gets the opposite.
    const b2Vec2 f = joint_->GetReactionForce(1 / dt);
    reactionForce_ = {-f.x, -f.y};
    reactionTorque_ = -joint_->GetReactionTorque(1 / dt);
    if (reactionForce_.magnitude() > breakForce_ || std::fabs(reactionTorque_) > breakTorque_) {
        DestroyJoint();
        Destroy(*this);
    }
}
