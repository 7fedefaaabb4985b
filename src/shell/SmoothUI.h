#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

// Pops its targets in from nothing each time it is shown, on real time.
class SmoothUI final : public Behaviour {
public:
    COMPONENT_TYPE(SmoothUI)
    std::vector<Ref<Transform>> targets;

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
};
