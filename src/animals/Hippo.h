#pragma once
#include "animals/BirdCantSkillAfterCollision.h"

// An animal whose skill is the plain burst, once.
class Hippo final : public BirdCantSkillAfterCollision {
public:
    COMPONENT_TYPE(Hippo)
    void UseSkill() override {
        BirdCantSkillAfterCollision::UseSkill();
        canUseSkill = false;
    }
};
