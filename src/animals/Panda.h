#pragma once
#include "animals/BirdCantSkillAfterCollision.h"

class WaveForce;

// The panda: strong against stone; its skill holds it still in the air for a second while its WaveForce
// sends out one shockwave.
class Panda final : public BirdCantSkillAfterCollision, public IImpactScaleGroup1 {
public:
    COMPONENT_TYPE(Panda)
    float group1Scale = 1;
    Ref<WaveForce> wave;

    void Fields(FieldVisitor& visitor) override;
    float GetImpactScale() override { return group1Scale; }
    void UseSkill() override;
    void SpawnVanishEffect() override {}

    static constexpr float kHoldSeconds = 1;
};
