#pragma once
#include "platform/Component.h"
#include "platform/Vec.h"

// A two-sided horizontal shockwave: every dynamic body within its radius and inside one of its two
// cones (opening to +x and to -x) is flung away from it, the nearer the harder. It deals no damage. No
// game code fires it; scene controls do.
class WaveForceVer2 final : public Behaviour {
public:
    COMPONENT_TYPE(WaveForceVer2)

    float coneAngle = 60;  // degrees, the full opening of each cone
    float radius = 4;
    float minSpeedFactor = 1;
    float maxSpeedFactor = 4;

    void Fields(FieldVisitor& visitor) override;

    void CreateWave();
    // Whether an offset from the wave lies inside one of the cones of that opening.
    static bool InCone(Vector2 offset, float coneAngle);
};
