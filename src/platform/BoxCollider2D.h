#pragma once
#include "platform/Collider2D.h"

// A rectangle centred on the offset; edgeRadius rounds its corners and grows it by that much.
class BoxCollider2D final : public Collider2D {
public:
    COMPONENT_TYPE(BoxCollider2D)
    void Fields(FieldVisitor& visitor) override;

    Vector2 size() const { return size_; }
    // Takes effect at once; a size of 0 leaves the collider without a shape.
    void SetSize(Vector2 size);
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

private:
    void BuildShapes(ColliderShapeBuilder& builder) const override;
    Vector2 size_{1, 1};
    float edgeRadius_ = 0;
};
