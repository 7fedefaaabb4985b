#pragma once
#include "platform/Component.h"

// A pooled floating bonus text: it drifts up and a little aside, then goes back to its pool. It
// draws in the "Player" sorting layer at order 100, above the pieces.
class TextBonusScore final : public Behaviour {
public:
    COMPONENT_TYPE(TextBonusScore)
    static constexpr float kSideSpread = 1.1f;
    static constexpr float kRise = 1.5f;
    static constexpr float kSeconds = 0.35f;

    void Awake() override;
    void OnEnable() override;
};
