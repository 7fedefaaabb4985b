/*
 * Pushes dynamic bodies touching this object's effector colliders, while the component is enabled
 * and registered with the physics world. Apply works out one direction, walks the contacts of each
 * marked collider's fixtures, and adds force, drag and torque to the bodies found. The pass number
 * stamped on a body limits it to one push per pass, so a caller must change the number between
 * passes.
 */
#include "platform/AreaEffector2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <cmath>

#include "platform/Collider2D.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/PhysicsHandles.h"
#include "platform/Random.h"
#include "platform/Rigidbody2D.h"

AreaEffector2D::~AreaEffector2D() {
    if (physics_) physics_->Unregister(*this);
}

void AreaEffector2D::Fields(FieldVisitor& visitor) {
    visitor.Field("forceMagnitude", forceMagnitude_);
    visitor.Field("forceAngle", forceAngle_);
    visitor.Field("useGlobalAngle", useGlobalAngle_);
    visitor.Field("forceVariation", forceVariation_);
    visitor.Field("drag", drag_);
    visitor.Field("angularDrag", angularDrag_);
    visitor.Field("useColliderMask", useColliderMask_);
    visitor.Field("colliderMask", colliderMask_);
}

void AreaEffector2D::OnEnable() {
    if (!physics_) Physics2D::Current().Register(*this);
}

void AreaEffector2D::OnDisable() {
    if (physics_) physics_->Unregister(*this);
}

void AreaEffector2D::Apply(uint32_t pass) {
    if (!isActiveAndEnabled()) return;
    const float angle = (forceAngle_ + (useGlobalAngle_ ? 0 : transform().rotation())) * kDeg2Rad;
    const b2Vec2 direction(std::cos(angle), std::sin(angle));
    for (auto& owned : gameObject().components()) {
        auto* area = dynamic_cast<Collider2D*>(owned.get());
        if (!area || !area->usedByEffector() || !area->body_ || area->IsDestroying()) continue;
        for (b2Fixture* mine : area->fixtures_) {
            for (b2ContactEdge* e = mine->GetBody()->GetContactList(); e; e = e->next) {
                b2Contact* c = e->contact;
                if (!c->IsTouching()) continue;
                // The contact list belongs to the whole body, and this fixture may be on either
                // side of a contact; contacts of the body's other fixtures give null and are
                // skipped.
                b2Fixture* theirs = c->GetFixtureA() == mine ? c->GetFixtureB() : c->GetFixtureB() == mine ? c->GetFixtureA() : nullptr;
                if (!theirs) continue;
                b2Body* body = theirs->GetBody();
                if (body->GetType() != b2_dynamicBody) continue;
                auto* other = UnpackHandle<Collider2D>(theirs->GetUserData().pointer);
                auto* rb = UnpackHandle<Rigidbody2D>(body->GetUserData().pointer);
                if (!other || !rb || other->IsDestroying() || rb->effectorStamp_ == pass) continue;
                // Bit n of the mask stands for layer n, so a mask of 8 accepts layer 3 only, and
                // -1 accepts all 32. Bodies are stamped after this test, so one refused here can
                // still be pushed through another collider.
                if (useColliderMask_ && !((static_cast<uint32_t>(colliderMask_) >> other->layer_) & 1u)) continue;
                rb->effectorStamp_ = pass;
                const float magnitude =
                    forceMagnitude_ + (forceVariation_ != 0 ? Random::Range(-forceVariation_, forceVariation_) : 0.0f);
                b2Vec2 force = magnitude * direction;
                // Scaling by mass makes the slowdown the same for light and heavy bodies: drag 0.5
                // at velocity 4 decelerates by 2.
                if (drag_ != 0) force -= (drag_ * body->GetMass()) * body->GetLinearVelocity();
                if (force.x != 0 || force.y != 0) body->ApplyForceToCenter(force, true);
                if (angularDrag_ != 0) body->ApplyTorque(-angularDrag_ * body->GetInertia() * body->GetAngularVelocity(), true);
            }
        }
    }
}
