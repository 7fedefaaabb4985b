/*
 * Refits a spline to a ring of circle colliders every frame and turns the face towards a target.
 * Each collider's world position is brought into the shape's own space, pushed outwards by its
 * radius and written back with matching tangents.
 */
#include "animals/SheepShape.h"

#include <algorithm>
#include <cmath>

#include "platform/CircleCollider2D.h"
#include "platform/FieldVisitor.h"
#include "platform/GameObject.h"
#include "platform/SpriteShapeController.h"

void SheepShape::Fields(FieldVisitor& v) {
    v.Field("shape", shape);
    v.Field("points", points);
    v.Field("face", face);
    v.Field("lookTarget", lookTarget);
}

void SheepShape::Update() {
    if (SpriteShapeController* controller = shape.Get()) {
        Spline& spline = controller->spline();
        const Transform& space = controller->transform();
        // The shorter of the two lists sets the limit, so a mismatch leaves the extra points
        // untouched.
        const int count = std::min(spline.GetPointCount(), static_cast<int>(points.size()));
        for (int i = 0; i < count; ++i) {
            CircleCollider2D* point = points[static_cast<size_t>(i)].Get();
            if (!point) continue;
            const Vector2 p = space.InverseTransformPoint(point->transform().position().xy());
            const float r = point->radius();
            // Towards the middle; the outline sits r beyond the point.
            const Vector2 n = (Vector2{0, 0} - p).normalized();
            // Read before the tangents are overwritten, so their length is kept and only the
            // direction changes.
            const float t = spline.GetLeftTangent(i).magnitude();
            // With p = (3, 0) and r = 0.5, n is (-1, 0) and the point lands at (3.5, 0).
            spline.SetPosition(i, p - n * r);
            spline.SetRightTangent(i, {-n.y * t, n.x * t});
            spline.SetLeftTangent(i, {n.y * t, -n.x * t});
        }
    }
    Transform* faceTransform = face.Get();
    Transform* target = lookTarget.Get();
    if (!faceTransform || !target) return;
    const Vector2 to = target->position().xy() - faceTransform->position().xy();
    // A target almost on top of the face gives no usable direction, so the old rotation stays.
    if (to.sqrMagnitude() > 1e-8f) faceTransform->SetRotation(std::atan2(to.y, to.x) * kRad2Deg);
}
