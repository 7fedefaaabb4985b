#include "platform/CapsuleCollider2D.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>

#include "platform/ColliderShapeBuilder.h"
#include "platform/FieldVisitor.h"

void CapsuleCollider2D::Fields(FieldVisitor& visitor) {
    ColliderFields(visitor);
    visitor.Field("size", size_);
    visitor.Enum("direction", direction_, {"Vertical", "Horizontal"});
}

void CapsuleCollider2D::SetSize(Vector2 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    if (direction == direction_) return;
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(ColliderShapeBuilder& builder) const {
    // Box2D has no capsule: a rectangle between two circles makes one exactly.
    const Vector2 s = builder.scale();
    const float w = std::fabs(size_.x * s.x), h = std::fabs(size_.y * s.y);
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float radius = (vertical ? w : h) * 0.5f;
    const float half = std::max((vertical ? h : w) * 0.5f - radius, 0.0f);
    const Vector2 center{offset().x * s.x, offset().y * s.y};
    if (half <= 0) {
        builder.AddCircle(builder.ScaledToBody(center), radius);
        return;
    }
    // The rectangle is narrowed by Box2D's polygon skin so its sides meet the circles without a step.
    const float side = radius - b2_polygonRadius;
    const Vector2 axis = vertical ? Vector2{0, half} : Vector2{half, 0};
    builder.AddBox(builder.ScaledToBody(center), vertical ? Vector2{side, half} : Vector2{half, side},
                   builder.degrees(), 0);
    builder.AddCircle(builder.ScaledToBody(center + axis), radius);
    builder.AddCircle(builder.ScaledToBody(center - axis), radius);
}
