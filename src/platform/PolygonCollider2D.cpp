/*
 * Turns an outline of local points into convex Box2D pieces, rebuilt through ShapeChanged when
 * SetPoints replaces the outline.
 */
#include "platform/PolygonCollider2D.h"

#include <box2d/b2_common.h>

#include "platform/ColliderShapeBuilder.h"
#include "platform/ConvexDecomposition.h"
#include "platform/FieldVisitor.h"

void PolygonCollider2D::Fields(FieldVisitor& visitor) {
    ColliderFields(visitor);
    visitor.Field("points", points_);
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ColliderShapeBuilder& builder) const {
    std::vector<Vector2> outline;
    outline.reserve(points_.size());
    // The offset is added before the conversion, so it counts in the object's local space like the
    // points themselves.
    for (Vector2 p : points_) outline.push_back(builder.ToBody(p + offset()));
    for (const auto& piece : DecomposeConvex(outline, b2_maxPolygonVertices, b2_linearSlop))
        builder.AddConvex(piece.data(), static_cast<int>(piece.size()), 0);
}
