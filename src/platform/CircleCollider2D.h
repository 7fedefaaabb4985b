#pragma once
#include "platform/Collider2D.h"

// A circle centred on the offset, scaled by the larger of the transform's two scale factors.
class CircleCollider2D final : public Collider2D {
public:
    COMPONENT_TYPE(CircleCollider2D)
    void Fields(FieldVisitor& visitor) override;

    float radius() const { return radius_; }
    // Takes effect at once; a radius of 0 leaves the collider without a shape.
    void SetRadius(float radius);

private:
    void BuildShapes(ColliderShapeBuilder& builder) const override;
    float radius_ = 0.5f;
};
