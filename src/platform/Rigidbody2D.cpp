/*
 * Keeps a component's settings and a Box2D body in step with each other. Setters store the value
 * in a field and forward it to the body if there is one, so CreateBody can rebuild the same body
 * later. Around a world step, PrepareStep carries transform changes and pending moves into the
 * body, and FinishStep writes the result back to the transform. The synced pose links the two
 * directions: a transform that differs from it was moved by other code. Colliders are held as weak
 * references in colliders_ and are handed over whenever the body appears or goes.
 */
#include "platform/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "platform/Collider2D.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/PhysicsHandles.h"

namespace {
// Static and any value outside the enum give a static body.
b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: break;
    }
    return b2_staticBody;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (!physics_) return;
    if (body_) {
        // Torn down without OnDisable (the whole scene is going): no collider needs a new home.
        for (auto& r : colliders_)
            if (Collider2D* c = r.Get()) {
                // DestroyBody frees the body together with the fixtures still on it, so the
                // colliders let go of both before that call.
                c->DestroyFixtures();
                c->body_ = nullptr;
                c->attached_.Reset();
            }
        physics_->world().DestroyBody(body_);
        body_ = nullptr;
    }
    physics_->Unregister(*this);
}

// The names stand in the order in which the enums declare their values. Velocity and a custom
// centre of mass are not visited.
void Rigidbody2D::Fields(FieldVisitor& visitor) {
    visitor.Enum("bodyType", bodyType_, {"Dynamic", "Kinematic", "Static"});
    visitor.Field("mass", mass_);
    visitor.Field("useAutoMass", useAutoMass_);
    visitor.Field("gravityScale", gravityScale_);
    visitor.Field("drag", drag_);
    visitor.Field("angularDrag", angularDrag_);
    visitor.Field("simulated", simulated_);
    visitor.Field("freezeRotation", freezeRotation_);
    visitor.Enum("sleepMode", sleepMode_, {"NeverSleep", "StartAwake", "StartAsleep"});
    visitor.Enum("collisionDetectionMode", collisionDetection_, {"Discrete", "Continuous"});
}

void Rigidbody2D::OnEnable() {
    if (physics_) return;
    // Registration comes first because CreateBody reaches the world and the pose cache through
    // physics_.
    Physics2D::Current().Register(*this);
    CreateBody();
}

void Rigidbody2D::OnDisable() {
    if (!physics_) return;
    // The body goes while physics_ is still needed to reach its world; unregistering comes last.
    ReleaseBody();
    physics_->Unregister(*this);
}

// Does nothing if a body exists already or the component is being destroyed. The starting pose is
// also stored as the synced pose, so the first PrepareStep does not mistake it for a move.
void Rigidbody2D::CreateBody() {
    if (body_ || IsDestroying()) return;
    const PoseCache::Pose pose = physics_->poses().Get(transform());
    syncedPosition_ = pose.position;
    syncedRotation_ = pose.rotation;
    b2BodyDef def;
    def.type = ToBox2D(bodyType_);
    def.position.Set(syncedPosition_.x, syncedPosition_.y);
    def.angle = syncedRotation_ * kDeg2Rad;
    // These are the velocities saved by ReleaseBody or set while there was no body, so a body that
    // is disabled and enabled again goes on as before.
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.bullet = collisionDetection_ == CollisionDetectionMode2D::Continuous;
    def.enabled = simulated_;
    def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    // StartAsleep takes effect only here, at creation; SetSleepMode on a living body does not put
    // it to sleep.
    def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
    def.userData.pointer = PackHandle(*this);
    body_ = physics_->world().CreateBody(&def);
    // Colliders already enabled on this object or below that have no nearer body move onto this one.
    for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>()) {
        if (!c->physics_ || c->attached_.Get() == this || c->FindRigidbody() != this) continue;
        c->Detach();
        c->Attach();
    }
    // Must follow the attaching, since mass and inertia are computed from the fixtures now on the
    // body.
    ApplyMassSettings();
}

void Rigidbody2D::ReleaseBody() {
    if (!body_) return;
    // Read while the body still exists, because afterwards both getters fall back to these fields.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    std::vector<Ref<Collider2D>> taken;
    // Works on a local copy, leaving colliders_ empty before any collider is attached again.
    // Attaching waits for a second pass, after the old body has left the world.
    taken.swap(colliders_);
    for (auto& r : taken)
        if (Collider2D* c = r.Get()) {
            c->DestroyFixtures();
            c->body_ = nullptr;
            c->attached_.Reset();
        }
    physics_->world().DestroyBody(body_);
    body_ = nullptr;
    // A move asked for but not yet carried out is dropped, so it cannot act on a body created
    // later.
    movePending_ = rotatePending_ = moving_ = false;
    // A collider that stays (this component alone is going) moves to a body further up or becomes static.
    for (auto& r : taken)
        if (Collider2D* c = r.Get(); c && c->physics_ && c->isActiveAndEnabled()) c->Attach();
}

// Clears the pointers without calling Box2D or touching the colliders. With physics_ null, the
// destructor and OnDisable return at once.
void Rigidbody2D::Forget() {
    body_ = nullptr;
    colliders_.clear();
    moving_ = movePending_ = rotatePending_ = false;
    physics_ = nullptr;
}

void Rigidbody2D::AttachColliderList(Collider2D& c) { colliders_.emplace_back(&c); }

void Rigidbody2D::DetachColliderList(Collider2D& c) {
    Ref<Collider2D> r(&c);
    // Removing a collider that is not in the list changes nothing.
    std::erase(colliders_, r);
}

std::vector<Collider2D*> Rigidbody2D::attachedColliders() const {
    std::vector<Collider2D*> out;
    for (auto& r : colliders_)
        if (Collider2D* c = r.Get()) out.push_back(c);
    return out;
}

// Starts again from the fixtures each time, so repeated calls do not scale the inertia twice. Only
// dynamic bodies have mass in Box2D. It has to run again after each Box2D call that resets the
// mass data.
void Rigidbody2D::ApplyMassSettings() {
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    body_->ResetMassData();
    if (useAutoMass_ && !customCenterOfMass_) return;
    b2MassData md;
    body_->GetMassData(&md);
    // Box2D gives inertia about the body's origin. With mass 2, centre (1, 0) and I = 3, the part
    // about the centre is 3 - 2 * 1 = 1.
    float inertia = md.I - md.mass * b2Dot(md.center, md.center);  // about the centre
    if (!useAutoMass_) {
        // Inertia grows in proportion to mass: going from mass 2 to 4 turns an inertia of 1 into
        // 2. With the centre still at (1, 0), the value handed back is 2 + 4 * 1 = 6.
        if (md.mass > 0) inertia *= mass_ / md.mass;
        md.mass = mass_;
    }
    if (customCenterOfMass_) md.center.Set(centerOfMass_.x, centerOfMass_.y);
    // A body left without colliders has no rotational inertia; Box2D refuses one made of the offset alone.
    md.I = inertia > 0 ? inertia + md.mass * b2Dot(md.center, md.center) : 0;
    body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(ToBox2D(type));
    // SetType recomputes the mass from the fixtures, which would lose a fixed mass or a custom
    // centre.
    ApplyMassSettings();
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return velocity_;
    const b2Vec2& v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

// While a body exists it holds the true velocity, and velocity_ is only the last value set until
// ReleaseBody refreshes it.
void Rigidbody2D::SetVelocity(Vector2 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    body_->SetAwake(true);  // a body resting weightless must feel gravity come back
}

// Box2D reports zero mass for static and kinematic bodies, so those answer with the configured
// value.
float Rigidbody2D::mass() const {
    return body_ && bodyType_ == RigidbodyType2D::Dynamic ? body_->GetMass() : mass_;
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values;
    // isfinite then refuses infinity.
    if (!(mass > 0) || !std::isfinite(mass)) return;
    mass_ = mass;
    ApplyMassSettings();
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
    useAutoMass_ = automatic;
    ApplyMassSettings();
}

float Rigidbody2D::inertia() const {
    if (!body_) return 0;
    const b2Vec2& c = body_->GetLocalCenter();
    // Shifts Box2D's value from the origin to the centre of mass: 20 with mass 2 and centre (3, 0)
    // gives 20 - 2 * 9 = 2.
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

Vector2 Rigidbody2D::centerOfMass() const {
    if (!body_) return customCenterOfMass_ ? centerOfMass_ : Vector2{};
    const b2Vec2& c = body_->GetLocalCenter();
    return {c.x, c.y};
}

void Rigidbody2D::SetCenterOfMass(Vector2 local) {
    // The flag is tested too, because centerOfMass_ starts at zero: a first call with (0, 0) must
    // still override the centre given by the colliders.
    if (customCenterOfMass_ && local == centerOfMass_) return;
    centerOfMass_ = local;
    customCenterOfMass_ = true;
    ApplyMassSettings();
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    if (!body_) return transform().TransformPoint(centerOfMass());
    const b2Vec2& c = body_->GetWorldCenter();
    return {c.x, c.y};
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    // SetFixedRotation also resets the mass data, so the configured mass and centre are put back.
    ApplyMassSettings();
}

void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    sleepMode_ = mode;
    if (body_) body_->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    collisionDetection_ = mode;
    if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

Vector2 Rigidbody2D::position() const {
    if (!body_) return transform().position().xy();
    const b2Vec2& p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform().rotation(); }

void Rigidbody2D::SetPosition(Vector2 p) {
    if (!body_) {
        // Keeps the z of the transform, which the 2D body knows nothing about.
        transform().SetPosition({p.x, p.y, transform().position().z});
        return;
    }
    body_->SetTransform({p.x, p.y}, body_->GetAngle());
    body_->SetAwake(true);
    // The transform is written at once because FinishStep skips static bodies, whose transform
    // would otherwise stay behind.
    SyncToTransform();
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!body_) {
        transform().SetRotation(degrees);
        return;
    }
    body_->SetTransform(body_->GetPosition(), degrees * kDeg2Rad);
    body_->SetAwake(true);
    SyncToTransform();
}

// Only records the target; a second call before the step replaces the first. Without a body the
// request is lost.
void Rigidbody2D::MovePosition(Vector2 p) {
    if (!body_) return;
    movePending_ = true;
    moveTarget_ = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!body_) return;
    rotatePending_ = true;
    rotateTarget_ = degrees;
}

// An impulse changes velocity at once, a force acts over the coming step. With mass 2, an impulse
// of 6 adds 3 units per second, while a force of 6 over a 0.02 second step adds 0.06. The final
// true wakes a sleeping body.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force) body_->ApplyForceToCenter({force.x, force.y}, true);
    else body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

// A line of action that misses the centre of mass also turns the body.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force) body_->ApplyForce({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
    else body_->ApplyLinearImpulse({force.x, force.y}, {worldPoint.x, worldPoint.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force) body_->ApplyTorque(torque, true);
    else body_->ApplyAngularImpulse(torque, true);
}

// Without a body this is false, so IsAwake then answers true.
bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::PrepareStep(float dt) {
    if (IsDestroying()) {
        // Marked for destruction: it leaves the world at this step, not at the end of the frame.
        ReleaseBody();
        return;
    }
    if (!body_ || !simulated_) return;
    // Comes before PrepareMove so that a pending move starts from the place other code has just
    // given the transform.
    SyncFromTransform();
    if (movePending_ || rotatePending_) PrepareMove(dt);
}

void Rigidbody2D::SyncFromTransform() {
    const PoseCache::Pose pose = physics_->poses().Get(transform());
    const Vector2 p = pose.position;
    const float r = pose.rotation;
    // An exact comparison is enough, since the stored pose is what the pose cache returned at the
    // last sync, not the body's own value.
    if (p == syncedPosition_ && r == syncedRotation_) return;
    syncedPosition_ = p;
    syncedRotation_ = r;
    body_->SetTransform({p.x, p.y}, r * kDeg2Rad);
    if (bodyType_ != RigidbodyType2D::Static) body_->SetAwake(true);
}

// Needs a body and a dt above zero, as it divides by dt. When only one of position and rotation is
// pending, the other targets its present value and so gets zero velocity for this step.
void Rigidbody2D::PrepareMove(float dt) {
    const b2Vec2 p = body_->GetPosition();
    const float a = body_->GetAngle();
    const b2Vec2 target = movePending_ ? b2Vec2(moveTarget_.x, moveTarget_.y) : p;
    const float targetAngle = rotatePending_ ? rotateTarget_ * kDeg2Rad : a;
    // Cleared first, so each request serves one step only.
    movePending_ = rotatePending_ = false;
    // A static body has no velocity to be carried by, so it is placed directly.
    if (bodyType_ == RigidbodyType2D::Static) {
        body_->SetTransform(target, targetAngle);
        SyncToTransform();
        return;
    }
    // Moved by velocity for one step so that it pushes what it meets, then given its own velocity back.
    savedVelocity_ = velocity();
    // Kept in radians per second as Box2D gives it, unlike angularVelocity_, which is in degrees.
    savedAngularVelocity_ = body_->GetAngularVelocity();
    // Going from x = 1 to x = 1.5 with dt = 0.02 needs 0.5 / 0.02 = 25 units per second.
    body_->SetLinearVelocity(b2Vec2((target.x - p.x) / dt, (target.y - p.y) / dt));
    body_->SetAngularVelocity((targetAngle - a) / dt);
    body_->SetAwake(true);
    moving_ = true;
}

void Rigidbody2D::FinishStep() {
    if (!body_ || !simulated_) return;
    if (moving_) {
        body_->SetLinearVelocity({savedVelocity_.x, savedVelocity_.y});
        body_->SetAngularVelocity(savedAngularVelocity_);
        moving_ = false;
    }
    // Static and sleeping bodies are not moved by the world, so their transforms need no writing.
    if (bodyType_ != RigidbodyType2D::Static && body_->IsAwake()) SyncToTransform();
}

// Rounding in the transform can return a slightly different pose. Storing the body's own numbers
// instead would make that difference look like a move by code and wake the body before every step.
void Rigidbody2D::SyncToTransform() {
    const b2Vec2& p = body_->GetPosition();
    // What the transform reads back as is what the next step compares against.
    const PoseCache::Pose pose = physics_->poses().Set(transform(), {p.x, p.y}, body_->GetAngle() * kRad2Deg);
    syncedPosition_ = pose.position;
    syncedRotation_ = pose.rotation;
}
