/*
 * Holds the animal still in mid-air while two copies shoot out level to its left and right.
 * SpawnSplitCopy prepares each copy, and the skill then wakes its collider and body; a timer makes
 * the original dynamic again.
 */
#include "animals/PandaVer2.h"

#include "animals/SplitCopy.h"
#include "core/KCouroutine.h"
#include "platform/CapsuleCollider2D.h"
#include "platform/FieldVisitor.h"
#include "platform/Resources.h"
#include "platform/Rigidbody2D.h"

void PandaVer2::Fields(FieldVisitor& v) {
    BirdCantSkillAfterCollision::Fields(v);
    v.Field("group0Scale", group0Scale);
    v.Asset("copyTemplate", copyTemplate);
    v.Field("copySpeed", copySpeed);
}

void PandaVer2::UseSkill() {
    BirdCantSkillAfterCollision::UseSkill();
    canUseSkill = false;
    Rigidbody2D* b = GetBody();
    if (b) b->SetBodyType(RigidbodyType2D::Static);
    if (TemplatePtr tpl = Resources::Load(copyTemplate)) {
        const Vector3 at = transform().position();
        // From x = 3 the copies start at 4 and 2, and at copySpeed 10 leave with (10, 0) and (-10,
        // 0).
        for (float side : {kCopyOffset, -kCopyOffset}) {
            Bird* copy = SpawnSplitCopy(*this, *tpl, {at.x + side, at.y, at.z}, false);
            if (!copy) continue;
            EnableCopyCollider<CapsuleCollider2D>(*copy);
            if (Rigidbody2D* cb = copy->GetBody()) {
                cb->SetIsKinematic(false);
                cb->SetSimulated(true);
                cb->SetVelocity(Vector2{side > 0 ? 1.0f : -1.0f, 0} * copySpeed);
            }
        }
    }
    // The copies are sent even without a body; only the release needs one.
    if (!b) return;
    Ref<Rigidbody2D> body(b);
    KCouroutine::DelayByTime(kHoldSeconds, Ref<GameObject>(&gameObject()), [body] {
        if (body) body->SetBodyType(RigidbodyType2D::Dynamic);
    });
}
