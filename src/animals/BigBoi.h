#pragma once
#include "animals/Bird.h"

// The heavy animal: no skill, a launch speed of its own and strong impacts on every material.
class BigBoi final : public Bird, public ILaunchSpeedScale, public ImpactScale0, public ImpactScale1,
                     public ImpactScale2 {
public:
    COMPONENT_TYPE(BigBoi)
    float launchScale = 1;
    float group0Scale = 1;
    float group1Scale = 1;
    float group2Scale = 1;

    void Fields(FieldVisitor& visitor) override;
    float GetLaunchSpeedScale() override { return launchScale; }
    float Group0ImpactScale() override { return group0Scale; }
    float Group1ImpactScale() override { return group1Scale; }
    float Group2ImpactScale() override { return group2Scale; }
};
