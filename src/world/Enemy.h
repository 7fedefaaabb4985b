#pragma once
#include <string>
#include <vector>

#include "world/PhysicSkeletonGameobj.h"

// An enemy of the checkpoint: idles with one of its idle animations, watches the player aim, and when
// its last stage is reached flies to the HUD's enemy counter before it tells the map it is gone.
class Enemy final : public PhysicSkeletonGameobj {
public:
    COMPONENT_TYPE(Enemy)
    Vector2 centerOfMass{1, 1};
    std::vector<std::string> idleAnimations;
    std::string alertAnimation;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;
    void Die() override;

    static constexpr float kFlightSeconds = 1.6f;
    static constexpr float kFlightStartScale = 2.0f;

private:
    bool dying_ = false;
};
