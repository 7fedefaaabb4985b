#pragma once
#include "platform/Component.h"

// A pooled floating bonus text: it drifts down and a little aside, then goes back to its pool.
class TextBonusCore final : public Behaviour {
public:
    COMPONENT_TYPE(TextBonusCore)
    static constexpr float kSideSpread = 1.1f;
    static constexpr float kRise = -1.5f;
    static constexpr float kSeconds = 0.35f;

    void OnEnable() override;
};
