#pragma once
#include "world/PhysicSpriteGameobj.h"

// A TNT crate: a sprite piece that explodes (its ExplosionThisGame) when it is destroyed.
class TNTObject final : public PhysicSpriteGameobj {
public:
    COMPONENT_TYPE(TNTObject)
    void Die() override;
};
