/*
 * Freezes the animal in mid-air, fires its wave and lets it fall again after a delay.
 */
#include "animals/Panda.h"

#include "animals/WaveForce.h"
#include "core/KCouroutine.h"
#include "platform/FieldVisitor.h"
#include "platform/Rigidbody2D.h"

void Panda::Fields(FieldVisitor& v) {
    BirdCantSkillAfterCollision::Fields(v);
    v.Field("group1Scale", group1Scale);
    v.Field("wave", wave);
}

void Panda::UseSkill() {
    BirdCantSkillAfterCollision::UseSkill();
    canUseSkill = false;
    Rigidbody2D* b = GetBody();
    // A static body ignores gravity and forces, which holds the animal in place.
    if (b) b->SetBodyType(RigidbodyType2D::Static);
    if (WaveForce* w = wave.Get()) w->CreateWave();
    // The wave needs no body; only the timed release does.
    if (!b) return;
    Ref<Rigidbody2D> body(b);
    KCouroutine::DelayByTime(kHoldSeconds, Ref<GameObject>(&gameObject()), [body] {
        if (body) body->SetBodyType(RigidbodyType2D::Dynamic);
    });
}
