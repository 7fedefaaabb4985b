#pragma once
#include <string>

#include "animals/BirdCantSkillAfterCollision.h"

// The red panda: strong against wood; its skill stops it for a second and sends two copies (from
// copyTemplate) off to either side at copySpeed.
class PandaVer2 final : public BirdCantSkillAfterCollision, public IImpactScaleGroup0 {
public:
    COMPONENT_TYPE(PandaVer2)
    float group0Scale = 1;
    std::string copyTemplate;
    float copySpeed = 10;

    void Fields(FieldVisitor& visitor) override;
    float GetImpactScale() override { return group0Scale; }
    void UseSkill() override;
    void SpawnVanishEffect() override {}

    static constexpr float kHoldSeconds = 1;
    static constexpr float kCopyOffset = 1;
};
