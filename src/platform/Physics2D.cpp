/*
 * Owns a Box2D world and runs the registered bodies, colliders, joints, forces and effectors
 * through it. A step prepares the components, advances the world while the ContactTracker listens,
 * lets bodies and joints take the results and only then dispatches the contacts. The gravity,
 * layer and query calls work on the instance that Current finds or creates. DestroyWorld has
 * living components forget their Box2D objects before the world that owns them goes.
 */
#include "platform/Physics2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "platform/AreaEffector2D.h"
#include "platform/Collider2D.h"
#include "platform/ConstantForce2D.h"
#include "platform/ContactTracker.h"
#include "platform/Engine.h"
#include "platform/FixedJoint2D.h"
#include "platform/Log.h"
#include "platform/PhysicsHandles.h"
#include "platform/Rigidbody2D.h"

namespace {
// A ray of unbounded length is cut here: far beyond any level.
constexpr float kLongestRay = 1e5f;

// Fixtures carry a packed handle, not a plain pointer. The result can be null, so callers test it
// before use.
Collider2D* ColliderOf(b2Fixture* f) { return UnpackHandle<Collider2D>(f->GetUserData().pointer); }
}  // namespace

// Box2D's filter and destruction hooks: the layer matrix, and joints dropped with their bodies.
struct Physics2D::Callbacks final : b2ContactFilter, b2DestructionListener {
    explicit Callbacks(Physics2D& p) : physics(p) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Collider2D* ca = ColliderOf(a);
        const Collider2D* cb = ColliderOf(b);
        return ca && cb && physics.ShouldCollide(ca->layer_, cb->layer_);
    }
    // Box2D destroys the joints attached to a body along with that body and reports each one here,
    // so the component can learn that its joint no longer exists.
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = UnpackHandle<FixedJoint2D>(joint->GetUserData().pointer)) j->JointGone();
    }
    // Colliders always destroy their own fixtures before a body goes, so none is ever dropped unseen.
    void SayGoodbye(b2Fixture*) override {}
    Physics2D& physics;
};

// The component remembers its own index, which lets Remove find it without a search. Adding it
// twice would lose the first index.
template <class T>
void Physics2D::Registry<T>::Add(T& c) {
    c.physicsSlot_ = static_cast<uint32_t>(items.size());
    items.emplace_back(&c);
}

// Fills the gap with the last entry, so removal takes constant time but does not keep the order.
// Removing slot 1 of 4 moves the entry from slot 3 to slot 1 and updates its physicsSlot_.
template <class T>
void Physics2D::Registry<T>::Remove(T& c) {
    const uint32_t slot = c.physicsSlot_;
    if (slot + 1 != items.size()) {
        items[slot] = items.back();
        // The entries are weak, so the moved one may already be gone and then has no slot to
        // update.
        if (T* moved = items[slot].Get()) moved->physicsSlot_ = slot;
    }
    items.pop_back();
}

void Physics2D::Register(Rigidbody2D& c) {
    c.physics_ = this;
    bodies_.Add(c);
}
void Physics2D::Unregister(Rigidbody2D& c) {
    bodies_.Remove(c);
    c.physics_ = nullptr;
}
void Physics2D::Register(Collider2D& c) {
    c.physics_ = this;
    colliders_.Add(c);
}
void Physics2D::Unregister(Collider2D& c) {
    colliders_.Remove(c);
    c.physics_ = nullptr;
}
void Physics2D::Register(FixedJoint2D& c) {
    c.physics_ = this;
    joints_.Add(c);
}
void Physics2D::Unregister(FixedJoint2D& c) {
    joints_.Remove(c);
    c.physics_ = nullptr;
}
void Physics2D::Register(ConstantForce2D& c) {
    c.physics_ = this;
    forces_.Add(c);
}
void Physics2D::Unregister(ConstantForce2D& c) {
    forces_.Remove(c);
    c.physics_ = nullptr;
}
void Physics2D::Register(AreaEffector2D& c) {
    c.physics_ = this;
    effectors_.Add(c);
}
void Physics2D::Unregister(AreaEffector2D& c) {
    effectors_.Remove(c);
    c.physics_ = nullptr;
}

// The callbacks and the tracker must exist before CreateWorld, which passes their raw pointers to
// Box2D.
Physics2D::Physics2D(Physics2DSettings settings)
    : settings_(settings), callbacks_(std::make_unique<Callbacks>(*this)), contacts_(std::make_unique<ContactTracker>()) {
    CreateWorld();
}

Physics2D::~Physics2D() { DestroyWorld(); }

void Physics2D::CreateWorld() {
    world_ = std::make_unique<b2World>(b2Vec2(settings_.gravity.x, settings_.gravity.y));
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(callbacks_.get());
    world_->SetDestructionListener(callbacks_.get());
    // A default definition makes a static body, and without fixtures it collides with nothing. It
    // is the one body that RenewIfEmpty expects in an empty world.
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
}

void Physics2D::DestroyWorld() {
    // Components still alive let go of what the world owns; they take no further part.
    for (auto& r : bodies_.items)
        if (Rigidbody2D* c = r.Get()) c->Forget();
    for (auto& r : colliders_.items)
        if (Collider2D* c = r.Get()) c->Forget();
    for (auto& r : joints_.items)
        if (FixedJoint2D* c = r.Get()) c->Forget();
    for (auto& r : forces_.items)
        if (ConstantForce2D* c = r.Get()) c->Forget();
    for (auto& r : effectors_.items)
        if (AreaEffector2D* c = r.Get()) c->Forget();
    // CreateWorld does not refill these lists; a component takes part again only after a new
    // Register.
    bodies_.items.clear();
    colliders_.items.clear();
    joints_.items.clear();
    forces_.items.clear();
    effectors_.items.clear();
    contacts_->Clear();
    world_.reset();
    ground_ = nullptr;
}

// Settings are loaded before CreateWorld, which takes its gravity from them. Changes made at run
// time to gravity, the layer matrix and the switches are lost.
void Physics2D::Reset() {
    DestroyWorld();
    settings_ = Physics2DSettings::Load();
    autoSimulation_ = true;
    queriesHitTriggers_ = true;
    queriesStartInColliders_ = true;
    step_ = 0;
    CreateWorld();
}

// The cast gives null both when the engine has no physics and when it has another kind; either way
// a new Physics2D is handed to the engine. The reference stays valid because moving the unique_ptr
// does not move the object.
Physics2D& Physics2D::Current() {
    Engine& engine = Engine::Current();
    if (auto* p = dynamic_cast<Physics2D*>(engine.physics())) return *p;
    auto made = std::make_unique<Physics2D>();
    Physics2D& p = *made;
    engine.SetPhysics(std::move(made));
    return p;
}

void Physics2D::FixedStep(float dt) {
    if (autoSimulation_) Step(dt);
}

bool Physics2D::Simulate(float dt) {
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(dt > 0)) return false;
    return Current().Step(dt);
}

bool Physics2D::Step(float dt) {
    // Contact calls run inside Dispatch, below. A nested step would change the contacts while
    // those of the previous step are still being delivered.
    if (contacts_->dispatching()) {
        Log::Warning("Physics2D::Simulate called from a contact call; the step is skipped");
        return false;
    }
    ++step_;
    contacts_->SetStep(step_);
    PrepareStep(dt);
    // The flag covers the solver call alone. Box2D also reports ended contacts outside it, for
    // instance when a touching fixture is destroyed between steps.
    contacts_->SetInStep(true);
    world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
    contacts_->SetInStep(false);
    FinishStep(dt);
    // Comes last so that contact calls see the finished bodies and joints, and run when Box2D has
    // unlocked the world; during its Step, bodies cannot be created or destroyed.
    contacts_->Dispatch();
    return true;
}

void Physics2D::PrepareStep(float dt) {
    // Registries only change in OnEnable/OnDisable and destructors, none of which run in here.
    poses_.Begin();
    // Colliders and bodies side by side: the i-th of each is usually on the same object, whose data is
    // then read while it is at hand.
    const size_t colliders = colliders_.items.size(), bodies = bodies_.items.size();
    // Runs to the longer list: with 3 colliders and 5 bodies, the last two rounds prepare bodies
    // only. There is no fixed order between a collider and a body at different indices.
    for (size_t i = 0; i < std::max(colliders, bodies); ++i) {
        if (i < colliders)
            if (Collider2D* c = colliders_.items[i].Get()) c->PrepareStep();
        if (i < bodies)
            if (Rigidbody2D* b = bodies_.items[i].Get()) b->PrepareStep(dt);
    }
    for (auto& r : joints_.items)
        if (FixedJoint2D* j = r.Get()) j->PrepareStep();
    for (auto& r : forces_.items)
        if (ConstantForce2D* f = r.Get()) f->Apply();
    for (auto& r : effectors_.items)
        if (AreaEffector2D* e = r.Get()) e->Apply(NextEffectorPass());
    poses_.End();
}

void Physics2D::FinishStep(float dt) {
    poses_.Begin();
    for (auto& r : bodies_.items)
        if (Rigidbody2D* b = r.Get()) b->FinishStep();
    poses_.End();
    // Joints finish after all the bodies, outside the poses_ bracket.
    for (auto& r : joints_.items)
        if (FixedJoint2D* j = r.Get()) j->FinishStep(dt);
}

Vector2 Physics2D::gravity() { return Current().settings_.gravity; }

void Physics2D::SetGravity(Vector2 g) {
    Physics2D& p = Current();
    // Kept in the settings as well as the world, so a world rebuilt by RenewIfEmpty has the same
    // gravity.
    p.settings_.gravity = g;
    p.world_->SetGravity({g.x, g.y});
    // Resting bodies must notice the change.
    for (b2Body* b = p.world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

bool Physics2D::autoSimulation() { return Current().autoSimulation_; }
void Physics2D::SetAutoSimulation(bool automatic) { Current().autoSimulation_ = automatic; }
bool Physics2D::queriesHitTriggers() { return Current().queriesHitTriggers_; }
void Physics2D::SetQueriesHitTriggers(bool hit) { Current().queriesHitTriggers_ = hit; }
bool Physics2D::queriesStartInColliders() { return Current().queriesStartInColliders_; }
void Physics2D::SetQueriesStartInColliders(bool hit) { Current().queriesStartInColliders_ = hit; }

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !Current().settings_.Collides(layerA, layerB); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    Physics2D& p = Current();
    // Collides is the opposite of ignore, so equality here means the pair is already as asked, and
    // the walk over all colliders is spared.
    if (p.settings_.Collides(layerA, layerB) == !ignore) return;
    p.settings_.SetCollides(layerA, layerB, !ignore);
    p.RefilterLayers(layerA, layerB);
}

// Box2D keeps the filter's answer for contacts that already exist. Refilter makes it ask again;
// without it, a pair already in contact would go on under the old rule.
void Physics2D::RefilterLayers(int layerA, int layerB) {
    for (auto& r : colliders_.items)
        if (Collider2D* c = r.Get(); c && (c->layer_ == layerA || c->layer_ == layerB))
            for (b2Fixture* f : c->fixtures_) f->Refilter();
}

// Returns the first match in Box2D's own search order, which says nothing about which collider is
// in front.
Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    Physics2D& p = Current();
    struct Query final : b2QueryCallback {
        b2Vec2 point;
        int mask;
        bool triggers;
        Collider2D* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            // The search goes by enlarged bounding boxes, so TestPoint has to confirm the hit.
            // Returning true continues the search, false ends it.
            if (!c || !c->MatchesQuery(mask, triggers) || !f->TestPoint(point)) return true;
            found = c;
            return false;
        }
    } q;
    q.point.Set(point.x, point.y);
    q.mask = layerMask;
    q.triggers = p.queriesHitTriggers_;
    b2AABB box;
    box.lowerBound = q.point;
    box.upperBound = q.point;
    p.world_->QueryAABB(&q, box);
    return q.found;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    Physics2D& p = Current();
    const Vector2 d = direction.normalized();
    // No direction, a negative distance or a NaN distance gives an empty hit.
    if (d == Vector2{} || !(distance >= 0)) return {};
    // Comes before the length test, so even a ray of length zero reports a collider it starts in,
    // with the normal facing back along the ray. With the switch off, Box2D's own cast passes over
    // circles and polygons that contain the start.
    if (p.queriesStartInColliders_)
        if (Collider2D* inside = OverlapPoint(origin, layerMask)) return {inside, origin, -d, 0, 0};
    // Only infinity is replaced; a finite distance is used as given, even a longer one.
    const float length = std::isfinite(distance) ? distance : kLongestRay;
    if (length <= 0) return {};
    struct Ray final : b2RayCastCallback {
        int mask;
        bool triggers;
        RaycastHit2D hit;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D* c = ColliderOf(f);
            // -1 tells Box2D to ignore this fixture and leave the ray's length as it is.
            if (!c || !c->MatchesQuery(mask, triggers)) return -1;
            hit = {c, {point.x, point.y}, {normal.x, normal.y}, 0, fraction};
            return fraction;  // only nearer hits from here on
        }
    } ray;
    ray.mask = layerMask;
    ray.triggers = p.queriesHitTriggers_;
    const b2Vec2 from(origin.x, origin.y);
    const b2Vec2 to(origin.x + d.x * length, origin.y + d.y * length);
    p.world_->RayCast(&ray, from, to);
    // The callback knows only the fraction: 0.25 of a ray of length 8 is a distance of 2.
    if (ray.hit) ray.hit.distance = ray.hit.fraction * length;
    return ray.hit;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    Physics2D& p = Current();
    std::vector<Collider2D*> out;
    // Refuses negative and NaN radii; zero is allowed.
    if (!(radius >= 0)) return out;
    struct Query final : b2QueryCallback {
        b2CircleShape circle;
        b2Transform at;
        int mask;
        bool triggers;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            if (!c || !c->MatchesQuery(mask, triggers)) return true;
            // A collider may own several fixtures but is listed once.
            if (std::find(out->begin(), out->end(), c) != out->end()) return true;
            const b2Transform& xf = f->GetBody()->GetTransform();
            // A shape can have several children, as chains do; one overlapping child is enough.
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
                if (b2TestOverlap(&circle, 0, f->GetShape(), child, at, xf)) {
                    out->push_back(c);
                    break;
                }
            return true;
        }
    } q;
    q.circle.m_radius = radius;
    // The circle's own centre stays at its local origin, so this transform alone places it.
    q.at.Set(b2Vec2(point.x, point.y), 0);
    q.mask = layerMask;
    q.triggers = p.queriesHitTriggers_;
    q.out = &out;
    b2AABB box;
    box.lowerBound.Set(point.x - radius, point.y - radius);
    box.upperBound.Set(point.x + radius, point.y + radius);
    p.world_->QueryAABB(&q, box);
    return out;
}

// Replaces the world only if nothing uses it. Unlike Reset, it keeps the settings, the switches
// and the step count.
bool Physics2D::RenewIfEmpty() {
    Physics2D& p = Current();
    // The one body allowed is ground_.
    if (p.world_->GetBodyCount() > 1 || p.world_->GetJointCount() > 0) return false;
    // Entries whose component is gone do not count. A living one blocks the renewal even if it has
    // no Box2D body or joint, because DestroyWorld would drop it from its registry.
    const auto anyAlive = [](const auto& registry) {
        for (auto& r : registry.items)
            if (r) return true;
        return false;
    };
    if (anyAlive(p.bodies_) || anyAlive(p.colliders_) || anyAlive(p.joints_) || anyAlive(p.forces_) ||
        anyAlive(p.effectors_))
        return false;
    p.DestroyWorld();
    p.CreateWorld();
    return true;
}

int Physics2D::MovingBodies(float speed, float angularSpeed, int layerMask) {
    Physics2D& p = Current();
    // Box2D measures turning in radians per second, so a limit of 90 degrees becomes about 1.57.
    const float turn = angularSpeed * kDeg2Rad;
    int moving = 0;
    for (b2Body* b = p.world_->GetBodyList(); b; b = b->GetNext()) {
        if (!b->IsEnabled() || b->GetType() != b2_dynamicBody || !b->IsAwake()) continue;
        // Exceeding either limit is enough to count as moving; a speed exactly at the limit is
        // not.
        if (b->GetLinearVelocity().Length() <= speed && std::fabs(b->GetAngularVelocity()) <= turn) continue;
        const Rigidbody2D* owner = UnpackHandle<Rigidbody2D>(b->GetUserData().pointer);
        // Layer 3 is tested as bit value 8. A body whose owner does not resolve is counted
        // whatever the mask.
        if (owner && !(layerMask & (1 << owner->gameObject().layer()))) continue;
        ++moving;
    }
    return moving;
}

void Physics2D::CollectDebugDraw(PhysicsDebugDraw& out) {
    Physics2D& p = Current();
    out.shapes.clear();
    out.contactPoints.clear();
    for (b2Body* b = p.world_->GetBodyList(); b; b = b->GetNext()) {
        if (!b->IsEnabled()) continue;
        const b2Transform& xf = b->GetTransform();
        PhysicsDebugShape::Kind bodyKind = PhysicsDebugShape::Kind::Dynamic;
        // The order decides: a sleeping kinematic body is shown as Sleeping, and a static one is
        // Static whether awake or not. A sensor fixture overrides all of these with Trigger below.
        if (b->GetType() == b2_staticBody) bodyKind = PhysicsDebugShape::Kind::Static;
        else if (!b->IsAwake()) bodyKind = PhysicsDebugShape::Kind::Sleeping;
        else if (b->GetType() == b2_kinematicBody) bodyKind = PhysicsDebugShape::Kind::Kinematic;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            PhysicsDebugShape s;
            s.kind = f->IsSensor() ? PhysicsDebugShape::Kind::Trigger : bodyKind;
            if (f->GetType() == b2Shape::e_circle) {
                const auto* c = static_cast<const b2CircleShape*>(f->GetShape());
                const b2Vec2 center = b2Mul(xf, c->m_p);
                s.circle = true;
                s.center = {center.x, center.y};
                s.radius = c->m_radius;
            } else if (f->GetType() == b2Shape::e_polygon) {
                const auto* poly = static_cast<const b2PolygonShape*>(f->GetShape());
                s.vertexCount = poly->m_count;
                for (int i = 0; i < poly->m_count; ++i) {
                    const b2Vec2 v = b2Mul(xf, poly->m_vertices[i]);
                    s.vertices[i] = {v.x, v.y};
                }
                const b2Vec2 center = b2Mul(xf, poly->m_centroid);
                s.center = {center.x, center.y};
                s.radius = poly->m_radius - b2_polygonRadius;  // Box2D's own skin is not part of the shape
            } else {
                continue;
            }
            out.shapes.push_back(s);
        }
    }
    for (b2Contact* c = p.world_->GetContactList(); c; c = c->GetNext()) {
        // Box2D lists a contact as soon as the bounding boxes overlap, so touching must be
        // checked. Sensors have no contact points.
        if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        // The manifold has room for two points, but only the first pointCount are filled in.
        for (int i = 0; i < c->GetManifold()->pointCount; ++i) out.contactPoints.push_back({wm.points[i].x, wm.points[i].y});
    }
}
