/*
 * Spins a thrown charge in flight and detonates it. Both hit paths, the ordinary one and the saw
 * one, end in Blast, which sets off the explosion and then removes the object.
 */
#include "powerups/TNTPowerup.h"

#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "world/ExplosionThisGame.h"

void TNTPowerup::Fields(FieldVisitor& v) {
    BirdCantSkillAfterCollision::Fields(v);
    v.Field("spriteRenderer", spriteRenderer);
    v.Field("spinSpeed", spinSpeed);
}

void TNTPowerup::Update() {
    BirdCantSkillAfterCollision::Update();
    // The body faces along the flight; only the picture tumbles.
    if (!isFlying) return;
    if (SpriteRenderer* sprite = spriteRenderer.Get()) {
        Transform& t = sprite->transform();
        t.SetLocalRotation(t.localRotation() + spinSpeed * Time::deltaTime());
    }
}

void TNTPowerup::OnHit() {
    BirdCantSkillAfterCollision::OnHit();
    Blast();
}

// A saw hit outside flight skips the shot log and the base hit handling and goes straight to the
// blast.
void TNTPowerup::OnSawHit() {
    if (isFlying) {
        LogShotResult();
        BirdCantSkillAfterCollision::OnHit();
    }
    Blast();
}

void TNTPowerup::Blast() {
    // A second contact may arrive while the object is on its way out; it must not explode again.
    if (gameObject().IsDestroying()) return;
    if (auto* explosion = GetComponent<ExplosionThisGame>()) explosion->Explode();
    RemoveBird();
}
