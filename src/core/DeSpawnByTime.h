#pragma once
#include "platform/Component.h"
#include "platform/Routine.h"

// Returns its object to the pool `lifetime` seconds (scaled) after each enable.
class DeSpawnByTime final : public Behaviour {
public:
    COMPONENT_TYPE(DeSpawnByTime)
    float lifetime = 1;

    void OnEnable() override;
    void Fields(FieldVisitor& v) override;
};
