/*
 * Ties a SkeletonPlayer to the component life cycle: Awake initializes it, Update advances it by
 * the frame time, and its corners pass through the transform into world space.
 */
#include "platform/SkeletonAnimation.h"

#include "platform/FieldVisitor.h"
#include "platform/Time.h"
#include "platform/Transform.h"

void SkeletonAnimation::Fields(FieldVisitor& visitor) {
    RendererFields(visitor);
    player_.Fields(visitor);
}

void SkeletonAnimation::Awake() { player_.Initialize(false); }

void SkeletonAnimation::Update() { player_.Advance(Time::deltaTime()); }

void SkeletonAnimation::GetWorldCorners(Vector2 corners[4]) const {
    player_.GetSkeletonCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = transform().TransformPoint(corners[i]);
}
