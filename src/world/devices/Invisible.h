#pragma once
#include "platform/Component.h"

// While this object is enabled the launcher does not start aiming (a blocking overlay of the level).
class Invisible final : public Behaviour {
public:
    COMPONENT_TYPE(Invisible)
    void OnEnable() override;
    void OnDisable() override;
};
