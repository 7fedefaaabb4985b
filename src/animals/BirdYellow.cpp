/*
 * Turns the current flight into a straight dash and restores gravity at the hit. The skill swaps
 * the animation, fixes the speed and switches gravity off; OnHit ends that state and raises
 * isYellowFlying on the manager for a short time.
 */
#include "animals/BirdYellow.h"

#include "core/GameManager.h"
#include "core/KCouroutine.h"
#include "platform/FieldVisitor.h"
#include "platform/Rigidbody2D.h"
#include "platform/SkeletonAnimation.h"

void BirdYellow::Fields(FieldVisitor& v) {
    BirdCantSkillAfterCollision::Fields(v);
    v.Field("group0Scale", group0Scale);
    v.Field("dashSpeed", dashSpeed);
    v.Field("loopAnimation", loopAnimation);
}

void BirdYellow::UseSkill() {
    BirdCantSkillAfterCollision::UseSkill();
    canUseSkill = false;
    if (SkeletonAnimation* skel = skeleton.Get()) {
        Ref<BirdYellow> self(this);
        skel->state().SetAnimation(0, "attack", false)->OnComplete([self] {
            // The clip may end after the hit or after removal, when the flying loop must not
            // start.
            if (self && self->isFlying) self->PlayAnimation(self->loopAnimation, true);
        });
    }
    if (Rigidbody2D* b = GetBody()) {
        // Keeps the direction and replaces the speed: at dashSpeed 20, (6, 8) becomes (12, 16).
        b->SetVelocity(b->velocity().normalized() * dashSpeed);
        b->SetGravityScale(0);
    }
}

void BirdYellow::OnHit() {
    BirdCantSkillAfterCollision::OnHit();
    // Runs on hits without a dash too, and sets 1 whatever the scale was before.
    if (Rigidbody2D* b = GetBody()) b->SetGravityScale(1);
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->isYellowFlying = true;
    Ref<GameManager> manager(gm);
    KCouroutine::DelayByTime(kYellowFlyingSeconds, Ref<GameObject>(&gm->gameObject()), [manager] {
        if (manager) manager->isYellowFlying = false;
    });
}
