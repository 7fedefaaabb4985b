#pragma once
#include "animals/Bird.h"

// The chilling cloud's projectile, thrown in place of the loaded animal. Its trigger bursts into the
// freezing cloud on the first thing it meets, and flies on through the devices of the snow layer.
class SnowBall final : public Bird {
public:
    COMPONENT_TYPE(SnowBall)
    void OnTriggerEnter2D(Collider2D& other) override;
    std::string ShotKind() const override { return "Snowball"; }
};
