/*
 * Makes the animal hover by running two tweens side by side, one taking gravity to zero and one
 * building up a constant pull back towards its start. Start records the position and gravity scale
 * that the skill and OnHit rely on. OnHit stops both tweens before it restores normal flight.
 */
#include "animals/Sloth.h"

#include "platform/ConstantForce2D.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"

void Sloth::Fields(FieldVisitor& v) {
    BirdCantSkillAfterCollision::Fields(v);
    v.Field("launchScale", launchScale);
    v.Field("hoverTime", hoverTime);
    v.Field("pullFactor", pullFactor);
}

void Sloth::Start() {
    BirdCantSkillAfterCollision::Start();
    launchPosition = transform().position().xy();
    if (Rigidbody2D* b = GetBody()) startGravityScale = b->gravityScale();
}

void Sloth::UseSkill() {
    BirdCantSkillAfterCollision::UseSkill();
    canUseSkill = false;
    PlayAnimation("skill", true);
    Rigidbody2D* b = GetBody();
    if (!b) return;
    auto* force = GetComponent<ConstantForce2D>();
    // Adds the force component if the animal has none; it begins at zero so the pull can grow.
    if (!force) force = &gameObject().AddComponent<ConstantForce2D>();
    force->SetEnabled(true);
    force->SetForce({0, 0});
    const Vector2 away = (transform().position().xy() - launchPosition).normalized();
    // Three right and four up of the start, away is (0.6, 0.8), so a pullFactor of 1 gives about
    // (-5.9, -7.8).
    const Vector2 pull = away * (-9.81f * pullFactor);
    Ref<Rigidbody2D> body(b);
    Ref<ConstantForce2D> constant(force);
    gravityTween_ = Tweens::Number(b->gravityScale(), 0, hoverTime, [body](float g) {
                        if (body) body->SetGravityScale(g);
                    })
                        .SetLink(gameObject())
                        .OnComplete([body] {
                            // With gravity gone, the remaining motion is replaced by a slow drop,
                            // on which the full pull then acts.
                            if (body) body->SetVelocity({0, -1});
                        });
    forceTween_ = Tweens::Number(0, 1, hoverTime, [constant, pull](float share) {
                      if (constant) constant->SetForce(pull * share);
                  }).SetLink(gameObject());
}

void Sloth::OnHit() {
    BirdCantSkillAfterCollision::OnHit();
    // The hit ends the hover: its tweens would otherwise undo what follows.
    gravityTween_.Kill();
    forceTween_.Kill();
    if (Rigidbody2D* b = GetBody()) b->SetGravityScale(startGravityScale);
    // Without this the pull would go on acting after the hit.
    if (auto* force = GetComponent<ConstantForce2D>()) force->SetEnabled(false);
}
