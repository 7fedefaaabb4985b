/*
 * Loops a move between the resting place, read once in Awake, and a point bobHeight above it.
 */
#include "screens/AnimButtonJump.h"

#include "platform/FieldVisitor.h"
#include "platform/Transform.h"

void AnimButtonJump::Fields(FieldVisitor& v) {
    v.Field("bobHeight", bobHeight);
}

void AnimButtonJump::Awake() {
    rest_ = transform().localPosition();
    raised_ = rest_ + Vector3{0, bobHeight, 0};
}

void AnimButtonJump::OnEnable() {
    // OnDisable may have killed the bob halfway up, so each showing starts from rest again.
    transform().SetLocalPosition(rest_);
    bob_ = Tweens::NewSequence()
               .Append(Tweens::LocalMove(transform(), raised_, kStepSeconds).SetEase(Ease::OutBack))
               .Append(Tweens::LocalMove(transform(), rest_, kStepSeconds))
               .SetLoops(-1)
               .SetIgnoreTimeScale()
               .SetLink(gameObject());
}

void AnimButtonJump::OnDisable() {
    bob_.Kill();
}
