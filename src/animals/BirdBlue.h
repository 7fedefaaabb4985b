#pragma once
#include <string>

#include "animals/BirdCantSkillAfterCollision.h"

// The rabbit: strong against glass, and its skill splits it into three. The two copies come from
// cloneTemplate and cannot split again.
class BirdBlue final : public BirdCantSkillAfterCollision, public IImpactScaleGroup2 {
public:
    COMPONENT_TYPE(BirdBlue)
    float group2Scale = 1;
    std::string cloneTemplate;

    void Fields(FieldVisitor& visitor) override;
    float GetImpactScale() override { return group2Scale; }
    void UseSkill() override;
    void OnHit() override;

    // Sideways speed each copy gets along the splitting animal's up axis.
    static constexpr float kSplitSpeed = 2.8f;
    // Skin of copy 0 ("2") and copy 1 ("3") for the splitting animal's skin.
    static std::string CopySkinName(int copy, TypeOfSkin skin);
};
