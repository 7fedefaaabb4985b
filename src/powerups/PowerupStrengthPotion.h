#pragma once
#include "animals/AnimalInterfaces.h"
#include "platform/Component.h"

// Carried by an animal armed with the strength potion: every hit on wood, stone or glass counts double,
// and the animal keeps its full speed when it breaks through a piece.
class PowerupStrengthPotion final : public Component,
                                    public IStrengthPotion,
                                    public IImpactScaleGroup0,
                                    public IImpactScaleGroup1,
                                    public IImpactScaleGroup2 {
public:
    COMPONENT_TYPE(PowerupStrengthPotion)
    static constexpr float kImpactScale = 2;
    // One answer for the three groups.
    float GetImpactScale() override { return kImpactScale; }
};
