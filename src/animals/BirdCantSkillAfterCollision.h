#pragma once
#include "animals/Bird.h"

// An animal whose skill a tap triggers only while it flies, before its first hit. A triggered skill holds
// the launcher's next shot for a second.
class BirdCantSkillAfterCollision : public Bird {
public:
    COMPONENT_TYPE(BirdCantSkillAfterCollision)
    void Update() override;

    static constexpr float kSkillRunningSeconds = 1;
};
