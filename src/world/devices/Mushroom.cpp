/*
 * Throws dynamic bodies off and plays the matching animation. A bounce sets isTriggered, a delayed
 * callback clears it and the Idle loop reads it; the bounce itself does not look at it, so a
 * second body is thrown during the delay too.
 */
#include "world/devices/Mushroom.h"

#include "core/KCouroutine.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Rigidbody2D.h"
#include "platform/SkeletonAnimation.h"

void Mushroom::Fields(FieldVisitor& v) {
    v.Field("bounceSpeed", bounceSpeed);
    v.Field("skeleton", skeleton);
}

void Mushroom::OnEnable() {
    isTriggered = false;
    StartRoutine(*this, Idle());
}

Routine Mushroom::Idle() {
    while (!isTriggered) {
        // The wait comes first, so a mushroom just enabled stands still for 3 to 6 seconds.
        co_await WaitForSeconds{Random::Range(kIdleMin, kIdleMax)};
        Play("idle");
    }
}

void Mushroom::Play(const char* animation) {
    if (SkeletonAnimation* skel = skeleton.Get()) skel->state().SetAnimation(0, animation, false);
}

void Mushroom::OnTriggerEnter2D(Collider2D& other) {
    Rigidbody2D* body = other.attachedRigidbody();
    if (!body || body->bodyType() != RigidbodyType2D::Dynamic) return;
    isTriggered = true;
    body->SetVelocity(transform().TransformDirection({0, 1}).normalized() * bounceSpeed);
    Play("trigger");
    // The callback runs 3 seconds later and uses the Ref to see whether the mushroom still exists.
    Ref<Mushroom> self(this);
    KCouroutine::DelayByTime(kRearmDelay, Ref<GameObject>(&gameObject()), [self] {
        if (self) self->isTriggered = false;
    });
}
