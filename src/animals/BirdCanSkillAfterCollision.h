#pragma once
#include "animals/Bird.h"

// An animal whose skill a tap triggers at any time while it still has it, even after its first hit; the
// launcher leaves taps to it meanwhile.
class BirdCanSkillAfterCollision : public Bird {
public:
    COMPONENT_TYPE(BirdCanSkillAfterCollision)
    BirdCanSkillAfterCollision() { canSkillAfterCollision = true; }
    void Update() override;
};
