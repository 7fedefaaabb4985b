/*
 * Sets off the animal's explosion either on a tap or from a timer started by its hit. Both ways go
 * through UseSkill, which clears canUseSkill.
 */
#include "animals/BirdBoom.h"

#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "world/ExplosionThisGame.h"

void BirdBoom::Fields(FieldVisitor& v) {
    BirdCanSkillAfterCollision::Fields(v);
    v.Field("group1Scale", group1Scale);
    v.Field("explodeDelay", explodeDelay);
}

void BirdBoom::UseSkill() {
    BirdCanSkillAfterCollision::UseSkill();
    canUseSkill = false;
    RemoveBird();
    if (auto* explosion = GetComponent<ExplosionThisGame>()) explosion->Explode();
}

void BirdBoom::OnHit() {
    BirdCanSkillAfterCollision::OnHit();
    PlayAnimation("explode", true);
    StartRoutine(*this, ExplodeLater());
}

Routine BirdBoom::ExplodeLater() {
    co_await WaitForSeconds{explodeDelay};
    // A tap may have set it off already.
    if (canUseSkill) UseSkill();
}
