/*
 * Holds a box's size and edge radius and turns them into a body-space shape when the collider is
 * built. The setters report a change only when the value differs.
 */
#include "platform/BoxCollider2D.h"

#include <cmath>

#include "platform/ColliderShapeBuilder.h"
#include "platform/FieldVisitor.h"

void BoxCollider2D::Fields(FieldVisitor& visitor) {
    ColliderFields(visitor);
    visitor.Field("size", size_);
    visitor.Field("edgeRadius", edgeRadius_);
}

void BoxCollider2D::SetSize(Vector2 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    if (radius == edgeRadius_) return;
    edgeRadius_ = radius;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ColliderShapeBuilder& builder) const {
    const Vector2 s = builder.scale();
    // Absolute values keep a mirrored box valid: size 2 under scale -3 gives a half extent of 3.
    const Vector2 half{std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f};
    builder.AddBox(builder.ToBody(offset()), half, builder.degrees(), edgeRadius_ * builder.radiusScale());
}
