#pragma once
#include <vector>

#include "platform/Collider2D.h"

// Any simple polygon (concave too) in the object's local space, shifted by the offset. Box2D only knows
// convex pieces of up to 8 points, so the outline is split into such pieces; the collider still reports
// its contacts as one.
class PolygonCollider2D final : public Collider2D {
public:
    COMPONENT_TYPE(PolygonCollider2D)
    void Fields(FieldVisitor& visitor) override;

    const std::vector<Vector2>& points() const { return points_; }
    // Takes effect at once.
    void SetPoints(std::vector<Vector2> points);

private:
    void BuildShapes(ColliderShapeBuilder& builder) const override;
    std::vector<Vector2> points_;
};
