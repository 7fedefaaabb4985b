#include "platform/CircleCollider2D.h"

#include "platform/ColliderShapeBuilder.h"
#include "platform/FieldVisitor.h"

void CircleCollider2D::Fields(FieldVisitor& visitor) {
    ColliderFields(visitor);
    visitor.Field("radius", radius_);
}

void CircleCollider2D::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ColliderShapeBuilder& builder) const {
    builder.AddCircle(builder.ToBody(offset()), radius_ * builder.radiusScale());
}
