#pragma once
#include "platform/Collider2D.h"

enum class CapsuleDirection2D { Vertical, Horizontal };

// A capsule filling the box `size` around the offset: a rectangle with half-circle ends along
// `direction`. When the size is no longer than it is wide it is a circle.
class CapsuleCollider2D final : public Collider2D {
public:
    COMPONENT_TYPE(CapsuleCollider2D)
    void Fields(FieldVisitor& visitor) override;

    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

private:
    void BuildShapes(ColliderShapeBuilder& builder) const override;
    Vector2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};
