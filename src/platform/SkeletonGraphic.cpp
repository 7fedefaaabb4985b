/*
 * Feeds frame time into a SkeletonPlayer and places the quad it returns on the interface canvas.
 */
#include "platform/SkeletonGraphic.h"

#include "platform/FieldVisitor.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"

void SkeletonGraphic::Fields(FieldVisitor& visitor) {
    GraphicFields(visitor);
    player_.Fields(visitor);
    visitor.Field("unscaledTime", unscaledTime);
}

void SkeletonGraphic::Awake() { player_.Initialize(false); }

void SkeletonGraphic::Update() { player_.Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void SkeletonGraphic::GetWorldCorners(Vector2 corners[4]) const {
    if (const RectTransform* rt = rectTransform()) rt->Refresh();
    // The corners come in skeleton units and are scaled before the transform, so a corner at x 0.5
    // becomes 50 canvas units.
    player_.GetSkeletonCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = transform().TransformPoint(corners[i] * kUnitsPerSkeletonUnit);
}
