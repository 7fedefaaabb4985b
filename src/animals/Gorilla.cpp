/*
 * Replaces the animal's flight with a vertical slam and levels it again on impact. The skill sets
 * velocity and mass once, and physics carries on from there.
 */
#include "animals/Gorilla.h"

#include "platform/FieldVisitor.h"
#include "platform/Rigidbody2D.h"
#include "services/AudioManager.h"

void Gorilla::Fields(FieldVisitor& v) {
    BirdCantSkillAfterCollision::Fields(v);
    v.Field("group0Scale", group0Scale);
    v.Field("group1Scale", group1Scale);
    v.Field("group2Scale", group2Scale);
    v.Field("slamSpeed", slamSpeed);
    v.Field("slamMass", slamMass);
    v.Asset("skillSound", skillSound);
}

void Gorilla::UseSkill() {
    BirdCantSkillAfterCollision::UseSkill();
    // The three impact scales read this flag too, so clearing it drops each of them to 1.
    canUseSkill = false;
    PlayAnimation("skill", true);
    if (Rigidbody2D* b = GetBody()) {
        // Whatever it was doing, it now drops straight down.
        b->SetVelocity(Vector2{0, -1} * slamSpeed);
        // The greater mass is not undone in OnHit, so it lasts beyond the impact.
        b->SetMass(slamMass);
    }
    if (AudioManager* audio = AudioManager::Instance(); audio && !skillSound.empty()) audio->PlaySfx(skillSound);
}

void Gorilla::OnHit() {
    BirdCantSkillAfterCollision::OnHit();
    if (Rigidbody2D* b = GetBody()) b->SetRotation(0);
}
