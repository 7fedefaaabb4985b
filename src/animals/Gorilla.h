#pragma once
#include <string>

#include "animals/BirdCantSkillAfterCollision.h"

// The gorilla: strong against everything until it uses its slam, which stops it dead and drives it
// straight down, heavier; from then on its hits count plain.
class Gorilla final : public BirdCantSkillAfterCollision, public ImpactScale0, public ImpactScale1,
                      public ImpactScale2 {
public:
    COMPONENT_TYPE(Gorilla)
    float group0Scale = 1;
    float group1Scale = 1;
    float group2Scale = 1;
    float slamSpeed = 20;
    float slamMass = 5;
    std::string skillSound;

    void Fields(FieldVisitor& visitor) override;
    float Group0ImpactScale() override { return canUseSkill ? group0Scale : 1.0f; }
    float Group1ImpactScale() override { return canUseSkill ? group1Scale : 1.0f; }
    float Group2ImpactScale() override { return canUseSkill ? group2Scale : 1.0f; }
    void UseSkill() override;
    void OnHit() override;
};
