#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

class CircleCollider2D;
class SpriteShapeController;

// Draws the puffed sheep's outline: each control point of the spline sits on the outer edge of one of
// the sheep's small circle colliders, with tangents along that edge, and the face looks at its target.
class SheepShape final : public Behaviour {
public:
    COMPONENT_TYPE(SheepShape)
    Ref<SpriteShapeController> shape;
    // One per spline point, in order.
    std::vector<Ref<CircleCollider2D>> points;
    Ref<Transform> face;
    Ref<Transform> lookTarget;

    void Fields(FieldVisitor& visitor) override;
    void Update() override;
};
