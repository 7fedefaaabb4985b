#pragma once
#include "animals/BirdCanSkillAfterCollision.h"

// The bomb: strong against stone; its skill is its own explosion (ExplosionThisGame on the same object).
// After its first hit it lights up and goes off by itself explodeDelay seconds later unless the player
// set it off first.
class BirdBoom final : public BirdCanSkillAfterCollision, public IImpactScaleGroup1 {
public:
    COMPONENT_TYPE(BirdBoom)
    float group1Scale = 1;
    float explodeDelay = 1;

    void Fields(FieldVisitor& visitor) override;
    float GetImpactScale() override { return group1Scale; }
    void UseSkill() override;
    void OnHit() override;
    // It blows up rather than vanishes.
    void SpawnVanishEffect() override {}

private:
    Routine ExplodeLater();
};
