#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vec.h"

// A banana of the rain powerup, taken from the pool. It goes back to the pool at one of its 5-second
// checks once it has come to rest where it appeared (it never fell) or has left the map.
class BananaPowerup final : public Behaviour {
public:
    COMPONENT_TYPE(BananaPowerup)

    Vector3 spawnPosition;

    void OnEnable() override;

    static constexpr float kCheckInterval = 5;
    static constexpr float kStuckDistance = 1;
    static constexpr float kMapRadius = 50;

private:
    Routine Watch();
};
