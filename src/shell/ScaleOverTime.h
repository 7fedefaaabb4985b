#pragma once
#include "platform/Component.h"

// A gently pulsing control (a call-to-action button): 1.1 and 0.9 in turn, on real time.
class ScaleOverTime final : public Behaviour {
public:
    COMPONENT_TYPE(ScaleOverTime)
    void OnEnable() override;
    void OnDisable() override;
};
