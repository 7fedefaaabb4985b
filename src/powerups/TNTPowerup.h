#pragma once
#include "animals/BirdCantSkillAfterCollision.h"

class SpriteRenderer;

// The TNT powerup's projectile, thrown in place of the loaded animal: it tumbles in flight and blows up
// (its ExplosionThisGame) on the first thing it touches, saws included.
class TNTPowerup final : public BirdCantSkillAfterCollision {
public:
    COMPONENT_TYPE(TNTPowerup)

    Ref<SpriteRenderer> spriteRenderer;
    float spinSpeed = 360;  // degrees per second

    void Fields(FieldVisitor& visitor) override;
    void Update() override;
    void OnHit() override;
    void OnSawHit() override;
    // It explodes rather than vanishes.
    void SpawnVanishEffect() override {}
    std::string ShotKind() const override { return "TNT"; }

private:
    void Blast();
};
