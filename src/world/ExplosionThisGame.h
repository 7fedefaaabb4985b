#pragma once
#include <string>

#include "platform/Component.h"

// An explosion source (TNT crates, the bomb animal, the TNT powerup): pushes every dynamic body within
// its radius away from it, harder the farther it is, and damages the pieces among them, harder the
// nearer they are.
class ExplosionThisGame final : public Behaviour {
public:
    COMPONENT_TYPE(ExplosionThisGame)
    std::string effectTemplate;
    float radius = 3;
    float maxSpeedFactor = 5;
    float minSpeedFactor = 1;
    float maxDamage = 100;
    float minDamage = 20;

    void Fields(FieldVisitor& visitor) override;
    void Explode();

    // The falloff both rules share: from (min + max) at distance 0 down by (max - min) at the radius,
    // kept within [min, max].
    static float Falloff(float distance, float radius, float minValue, float maxValue);
};
