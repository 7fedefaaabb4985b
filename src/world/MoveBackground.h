#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

// One parallax layer of a backdrop: it lags behind its parent (the followed point) by its parallax
// factors, stays within its vertical limits, and wraps its tiles around so the row never ends.
class MoveBackground final : public Behaviour {
public:
    COMPONENT_TYPE(MoveBackground)
    float tileWidth = 20.48f;
    Vector2 parallax{0.5f, 0.5f};
    float minY = -1000, maxY = 1000;

    Ref<Transform> followed;
    Vector3 lastFollowedPosition{};
    std::vector<Ref<Transform>> tiles;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;

private:
    void WrapTiles();
};
