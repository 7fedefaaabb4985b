#pragma once
#include "animals/Bird.h"

// The chilling cloud's projectile, thrown in place of the loaded animal. Its trigger bursts into the
// freezing cloud on the structures (and on the snow layer), flies on through the layer it may pass, and
// is gone on anything else.
class SnowBall final : public Bird {
public:
    COMPONENT_TYPE(SnowBall)
    void OnTriggerEnter2D(Collider2D& other) override;
};
