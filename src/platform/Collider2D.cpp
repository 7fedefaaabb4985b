#include "platform/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "platform/ColliderShapeBuilder.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Rigidbody2D.h"

Collider2D::~Collider2D() {
    if (!physics_) return;
    Detach();
    physics_->Unregister(*this);
}

void Collider2D::ColliderFields(FieldVisitor& visitor) {
    visitor.Field("isTrigger", isTrigger_);
    visitor.Field("offset", offset_);
    visitor.Field("friction", material_.friction);
    visitor.Field("bounciness", material_.bounciness);
    visitor.Field("density", density_);
    visitor.Field("usedByEffector", usedByEffector_);
}

void Collider2D::OnEnable() {
    if (physics_) return;
    Physics2D::Current().Register(*this);
    Attach();
}

void Collider2D::OnDisable() {
    if (!physics_) return;
    Detach();
    physics_->Unregister(*this);
}

void Collider2D::Forget() {
    body_ = nullptr;
    ownsBody_ = false;
    attached_.Reset();
    fixtures_.clear();
    physics_ = nullptr;
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return attached_.Get(); }

Rect Collider2D::bounds() const {
    if (!body_ || fixtures_.empty()) {
        const Vector2 at = transform().position().xy();
        return {at.x, at.y, 0, 0};
    }
    b2AABB box;
    bool first = true;
    for (const b2Fixture* f : fixtures_)
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB part;
            f->GetShape()->ComputeAABB(&part, body_->GetTransform(), child);
            if (first)
                box = part;
            else
                box.Combine(part);
            first = false;
        }
    return Rect::MinMax({box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y});
}

Rigidbody2D* Collider2D::FindRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody2D>(); rb && rb->body_) return rb;
    return nullptr;
}

void Collider2D::Attach() {
    if (body_ || IsDestroying()) return;
    layer_ = gameObject().layer();
    Rigidbody2D* rb = FindRigidbody();
    bodyElsewhere_ = rb && &rb->gameObject() != &gameObject();
    if (rb) {
        body_ = rb->body_;
        attached_ = rb;
        rb->AttachColliderList(*this);
    } else {
        const PoseCache::Pose pose = physics_->poses().Get(transform());
        syncedPosition_ = pose.position;
        syncedRotation_ = pose.rotation;
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(syncedPosition_.x, syncedPosition_.y);
        def.angle = syncedRotation_ * kDeg2Rad;
        body_ = physics_->world().CreateBody(&def);
        ownsBody_ = true;
    }
    BuildFixtures();
    if (rb) rb->ApplyMassSettings();
}

void Collider2D::Detach() {
    if (!body_) return;
    DestroyFixtures();
    if (ownsBody_) {
        physics_->world().DestroyBody(body_);
    } else if (Rigidbody2D* rb = attached_.Get()) {
        rb->DetachColliderList(*this);
        rb->ApplyMassSettings();
    }
    body_ = nullptr;
    ownsBody_ = false;
    attached_.Reset();
}

void Collider2D::RelativePose(Vector2& position, float& degrees) const {
    position = {};
    degrees = 0;
    Rigidbody2D* rb = attached_.Get();
    if (!rb || &rb->gameObject() == &gameObject()) return;
    const Transform& bodyT = rb->transform();
    const Vector2 d = transform().position().xy() - bodyT.position().xy();
    const float r = -bodyT.rotation() * kDeg2Rad;
    position = {d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
    degrees = transform().rotation() - bodyT.rotation();
}

void Collider2D::BuildFixtures() {
    builtScale_ = physics_->poses().Scale(transform());
    RelativePose(builtPosition_, builtRotation_);
    ColliderShapeBuilder builder(*this, *body_, builtScale_, builtPosition_, builtRotation_, fixtures_);
    BuildShapes(builder);
}

void Collider2D::DestroyFixtures() {
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
    fixtures_.clear();
}

void Collider2D::Rebuild() {
    if (!body_) return;
    DestroyFixtures();
    BuildFixtures();
    if (Rigidbody2D* rb = attached_.Get()) rb->ApplyMassSettings();
}

void Collider2D::ShapeChanged() { Rebuild(); }

void Collider2D::PrepareStep() {
    if (IsDestroying()) {
        // Marked for destruction: it stops colliding from this step on, not at the end of the frame.
        Detach();
        return;
    }
    if (!body_) return;
    if (const int layer = gameObject().layer(); layer != layer_) {
        layer_ = layer;
        for (b2Fixture* f : fixtures_) f->Refilter();
    }
    bool rebuild = physics_->poses().Scale(transform()) != builtScale_;
    if (bodyElsewhere_) {
        Vector2 p;
        float r;
        RelativePose(p, r);
        rebuild = rebuild || p != builtPosition_ || r != builtRotation_;
    }
    if (rebuild) Rebuild();
    if (ownsBody_) {
        const PoseCache::Pose pose = physics_->poses().Get(transform());
        const Vector2 p = pose.position;
        const float r = pose.rotation;
        if (p != syncedPosition_ || r != syncedRotation_) {
            syncedPosition_ = p;
            syncedRotation_ = r;
            body_->SetTransform({p.x, p.y}, r * kDeg2Rad);
        }
    }
}

bool Collider2D::MatchesQuery(int layerMask, bool hitTriggers) const {
    if (isTrigger_ && !hitTriggers) return false;
    if (IsDestroying()) return false;
    return (static_cast<uint32_t>(layerMask) >> layer_) & 1u;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint({worldPoint.x, worldPoint.y})) return true;
    return false;
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    Rebuild();
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    Rebuild();
}

void Collider2D::SetSharedMaterial(PhysicsMaterial2D material) {
    if (material == material_) return;
    material_ = material;
    if (!body_) return;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
    // Contacts mix the two surfaces when they begin; remix the ones under way.
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
        for (b2Fixture* f : fixtures_)
            if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) {
                e->contact->ResetFriction();
                e->contact->ResetRestitution();
                break;
            }
    }
}

void Collider2D::SetDensity(float density) {
    if (density == density_ || !(density >= 0)) return;
    density_ = density;
    for (b2Fixture* f : fixtures_) f->SetDensity(density);
    if (Rigidbody2D* rb = attached_.Get()) rb->ApplyMassSettings();
}
