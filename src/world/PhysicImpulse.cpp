/*
 * Turns contact impulses into damage stages. A collision goes through Impact, which notes the
 * animal that hit and takes the strongest contact, then HitValue, which scales it and adds the
 * threshold already passed, and ends in ApplyDamage, where saw hits also arrive. ApplyDamage moves
 * the stage, sends out debris, joint breaks and sound, and leaves the look or the death to the
 * subclass through ShowStage and Die.
 */
#include "world/PhysicImpulse.h"

#include <algorithm>

#include "core/CreateGameobject.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "platform/Collider2D.h"
#include "platform/Collision2D.h"
#include "platform/ComponentCast.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Rigidbody2D.h"
#include "services/AudioManager.h"
#include "world/LoadObjControl.h"
#include "world/PointIdentify.h"

void PhysicImpulse::Fields(FieldVisitor& v) {
    v.Enum("group", group, EnumTraits<PhysicTriggerGroup>::names);
    v.Field("thresholds", thresholds);
}

void PhysicImpulse::Awake() { body = GetComponent<Rigidbody2D>(); }

void PhysicImpulse::Start() {
    Transform* parent = transform().parent();
    // Only the direct parent is searched. A piece without an owner still takes damage, but
    // ApplyDamage then breaks no joints.
    owner = parent ? parent->gameObject().GetComponent<LoadObjControl>() : nullptr;
}

void PhysicImpulse::OnCollisionEnter2D(const Collision2D& collision) {
    if (Collider2D* other = collision.collider(); other && other->gameObject().layer() == GameConstants::layerGround)
        ++groundContacts_;
    Impact(collision);
}

// A lasting contact is judged anew at each call and nothing is summed, so a steady load does
// damage only if it is strong enough by itself.
void PhysicImpulse::OnCollisionStay2D(const Collision2D& collision) { Impact(collision); }

void PhysicImpulse::OnCollisionExit2D(const Collision2D& collision) {
    // The ground itself may be gone; a contact that ends always had begun, so count it down when its
    // collider is still known to be ground, or unknown.
    Collider2D* other = collision.collider();
    if ((!other || other->gameObject().layer() == GameConstants::layerGround) && groundContacts_ > 0)
        --groundContacts_;
}

void PhysicImpulse::Impact(const Collision2D& collision) {
    GameManager* gm = GameManager::Instance();
    // While the tower loads, contacts do no damage, though ground contacts are still counted by
    // the callers.
    if (!gm || gm->isTowerLoading) return;
    Rigidbody2D* otherBody = collision.rigidbody();
    // Prefers the rigidbody's object, so a collider on a child still leads to the components of
    // the whole body.
    const GameObject* hitter = otherBody ? &otherBody->gameObject() : collision.gameObject();

    // Cleared first, so a contact with something else does not leave an earlier animal credited.
    lastHitter = nullptr;
    if (hitter)
        for (auto& c : hitter->components())
            if (CastComponent<IPieceHitter>(c.get()) && !c->IsDestroying()) {
                lastHitter = c.get();
                break;
            }

    float impulse = 0;
    for (int i = 0; i < collision.contactCount(); ++i) impulse = std::max(impulse, collision.GetContact(i).normalImpulse);
    ApplyDamage(HitValue(impulse, hitter ? ImpactScaleOf(*hitter) : 1.0f));
}

// With thresholds 10, 20, 30 at stage 2, an impulse of 12 at scale 1 gives 12 + 20 = 32 and passes
// 30; an impulse of 10 gives exactly 30 and does not.
float PhysicImpulse::HitValue(float impulse, float scale) const {
    const float passed = stage > 0 && stage <= StageCount() ? thresholds[stage - 1] : 0.0f;
    return impulse * scale + passed;
}

// The scales multiply: components giving 2 and 1.5 make 3. With none for this material the result
// is 1.
float PhysicImpulse::ImpactScaleOf(const GameObject& hitter) const {
    float scale = 1;
    for (auto& c : hitter.components()) {
        if (c->IsDestroying()) continue;
        switch (group) {
            case PhysicTriggerGroup::Wood:
                if (auto* s = CastComponent<IImpactScaleGroup0>(c.get())) scale *= s->GetImpactScale();
                break;
            case PhysicTriggerGroup::Stone:
                if (auto* s = CastComponent<IImpactScaleGroup1>(c.get())) scale *= s->GetImpactScale();
                break;
            case PhysicTriggerGroup::Glass:
                if (auto* s = CastComponent<IImpactScaleGroup2>(c.get())) scale *= s->GetImpactScale();
                break;
            default:
                return 1;
        }
    }
    return scale;
}

void PhysicImpulse::ApplyDamage(float value) {
    const int count = StageCount();
    int k = -1;
    // Searches from the top, so one strong hit can skip stages: with thresholds 10, 20, 30, a
    // value of 25 takes an intact piece straight to stage 2. With no thresholds, or at the last
    // stage, nothing is found and the call ends, so Die cannot run twice.
    for (int i = count - 1; i >= stage; --i)
        if (value > thresholds[i]) {
            k = i;
            break;
        }
    if (k < 0) return;
    const int stageBefore = stage;
    const int newStage = k + 1;

    if (newStage == count) {
        if (Component* c = lastHitter.Get()) {
            auto* animal = dynamic_cast<IPieceHitter*>(c);
            if (Rigidbody2D* animalBody = animal ? animal->HitterBody() : nullptr) {
                // The contact has already slowed the animal, so its state before it is restored: a
                // speed of 20 becomes 15, or stays 20 with the potion.
                const float keep = animal->CarriesStrengthPotion() ? 1.0f : kFlyThroughFactor;
                animalBody->SetPosition(animal->LastPosition());
                animalBody->SetVelocity(animal->LastVelocity() * keep);
            }
        }
        lastHitter = nullptr;
    }

    // The first crack makes no debris; each later stage makes as many parts as the stage it left.
    if (IsBreakableMaterial(group) && stageBefore > 0)
        if (CreateGameobject* spawner = CreateGameobject::Instance())
            spawner->CreatePart(transform().position(), transform().rotation(), static_cast<int>(group), stageBefore);

    if (LoadObjControl* structure = owner.Get(); structure && body) structure->BreakJointsOf(*body);

    // Raised before Die, so damage that comes back to this piece during Die finds no stage left to
    // pass.
    stage = newStage;
    PlayStageSound(newStage == count);
    if (newStage == count)
        Die();
    else
        ShowStage(newStage);
}

void PhysicImpulse::PlayStageSound(bool broken) const {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    switch (group) {
        case PhysicTriggerGroup::Wood: broken ? audio->PlayBreak0() : audio->PlayCrack0(); break;
        case PhysicTriggerGroup::Stone: broken ? audio->PlayBreak1() : audio->PlayCrack1(); break;
        case PhysicTriggerGroup::Glass: broken ? audio->PlayBreak2() : audio->PlayCrack2(); break;
        default: break;
    }
}

void PhysicImpulse::AwardPoints() {
    auto* points = GetComponent<PointIdentify>();
    GameManager* gm = GameManager::Instance();
    if (!points || !gm) return;
    const Vector3 p = transform().position();
    gm->AddPoint(points->points, p.x, p.y);
}

// Points come first, as they need the piece's component and position.
void PhysicImpulse::DieAsPlainPiece() {
    AwardPoints();
    Destroy(gameObject());
}
