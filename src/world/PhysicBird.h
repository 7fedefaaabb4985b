#pragma once
#include "platform/Component.h"

// Steps the physics world from the fixed update when the scene leaves stepping to scripts.
class PhysicBird final : public Behaviour {
public:
    COMPONENT_TYPE(PhysicBird)
    void FixedUpdate() override;
};
