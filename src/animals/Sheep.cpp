/*
 * Swaps the animal's look and collider size for the puffed form, then raises its drag over a short
 * tween. The body is kinematic meanwhile and becomes dynamic again when the tween completes.
 */
#include "animals/Sheep.h"

#include "platform/CircleCollider2D.h"
#include "platform/FieldVisitor.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody2D.h"
#include "platform/Tween.h"

void Sheep::Fields(FieldVisitor& v) {
    BirdCanSkillAfterCollision::Fields(v);
    v.Field("puffRadius", puffRadius);
    v.Field("puffDrag", puffDrag);
    v.Field("circle", circle);
    v.Field("spriteRenderer", spriteRenderer);
    v.Field("shapeRenderer", shapeRenderer);
}

void Sheep::UseSkill() {
    BirdCanSkillAfterCollision::UseSkill();
    canUseSkill = false;
    if (CircleCollider2D* c = circle.Get()) c->SetRadius(puffRadius);
    if (Renderer* r = spriteRenderer.Get()) r->SetEnabled(false);
    if (Renderer* r = shapeRenderer.Get()) r->SetEnabled(true);
    Rigidbody2D* b = GetBody();
    if (!b) return;
    b->SetIsKinematic(true);
    Ref<Rigidbody2D> body(b);
    // Starts from the present drag: from 0 to 2 it passes 1 after 0.1 seconds.
    Tweens::Number(b->drag(), puffDrag, kPuffSeconds, [body](float drag) {
        if (body) body->SetDrag(drag);
    })
        .SetEase(Ease::Linear)
        .SetLink(gameObject())
        .OnComplete([body] {
            // Forces act on the body again only now, with the full drag in place.
            if (body) body->SetIsKinematic(false);
        });
}
