#pragma once
#include <string>

#include "animals/BirdCantSkillAfterCollision.h"

// The dashing animal (the hog's charge): strong against wood; its skill throws it straight on along its
// flight at dashSpeed, free of gravity, until it hits something.
class BirdYellow final : public BirdCantSkillAfterCollision, public IImpactScaleGroup0 {
public:
    COMPONENT_TYPE(BirdYellow)
    float group0Scale = 1;
    float dashSpeed = 20;
    std::string loopAnimation = "attack";

    void Fields(FieldVisitor& visitor) override;
    float GetImpactScale() override { return group0Scale; }
    void UseSkill() override;
    void OnHit() override;

    // How long after its hit the launcher still waits.
    static constexpr float kYellowFlyingSeconds = 0.5f;
};
