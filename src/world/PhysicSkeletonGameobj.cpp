/*
 * Shows damage stages as skeleton animations and hides or shows the piece through all its
 * renderers.
 */
#include "world/PhysicSkeletonGameobj.h"

#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/SkeletonAnimation.h"

void PhysicSkeletonGameobj::Fields(FieldVisitor& v) {
    PhysicImpulse::Fields(v);
    v.Field("skeleton", skeleton);
    v.Field("stageAnimations", stageAnimations);
}

void PhysicSkeletonGameobj::ShowStage(int newStage) {
    SkeletonAnimation* s = skeleton.Get();
    // Stage 0 must stop here, since newStage - 1 would wrap around as a size_t.
    if (!s || stageAnimations.empty() || newStage < 1) return;
    // Stages beyond the list use the last entry: with three animations, stage 5 plays index 2.
    const size_t hurt = std::min(static_cast<size_t>(newStage - 1), stageAnimations.size() - 1);
    s->state().SetAnimation(0, stageAnimations[hurt], false);
    s->state().AddAnimation(0, stageAnimations.back(), true, 0);
}

void PhysicSkeletonGameobj::SetRenderersVisible(bool visible) {
    for (Renderer* r : gameObject().GetComponentsInChildren<Renderer>(true)) r->SetEnabled(visible);
}
