#pragma once
#include <string>

#include "world/PhysicSpriteGameobj.h"

class SkeletonAnimation;

// A captive friend: a cage (the sprite piece) with one of two captive looks inside. Breaking the cage
// frees it: it cheers, flies to the HUD's friend counter and then tells the map it is rescued.
class Friend final : public PhysicSpriteGameobj {
public:
    COMPONENT_TYPE(Friend)
    Ref<SkeletonAnimation> freedSkeleton;
    std::string freedAnimation;
    Ref<GameObject> variantA, variantB;
    int variant = 0;

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void ShowPiece() override;
    void Die() override;

    static constexpr float kFlightSeconds = 1.6f;
    static constexpr float kFlightStartScale = 1.5f;
};
