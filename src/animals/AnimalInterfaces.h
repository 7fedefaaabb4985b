#pragma once
#include "world/PieceInterfaces.h"

// What the launcher, the devices and the powerups ask of a launched animal, beside the impact scales and
// the saw contract in world/PieceInterfaces.h. Components implement them next to their Component base;
// callers find them with GetComponent<Interface>() (a cross-cast).

// Multiplies the launcher's speed for this animal (launch velocity and the previewed arc).
class ILaunchSpeedScale {
public:
    virtual ~ILaunchSpeedScale() = default;
    virtual float GetLaunchSpeedScale() = 0;
};

// Something a lightning beam takes out on touch.
class ILightningTarget {
public:
    virtual ~ILightningTarget() = default;
    virtual void OnLightningHit() = 0;
};

// Marks the strength potion an animal carries: its hits count double, it plays the potion sound on
// impact, and a splitting animal hands a copy of it to each of its copies.
class IStrengthPotion {
public:
    virtual ~IStrengthPotion() = default;
};

// The three impact-scale interfaces share one method name; an animal strong against several groups
// answers each through its own method by deriving from these instead.
class ImpactScale0 : public IImpactScaleGroup0 {
public:
    float GetImpactScale() final { return Group0ImpactScale(); }
    virtual float Group0ImpactScale() = 0;
};
class ImpactScale1 : public IImpactScaleGroup1 {
public:
    float GetImpactScale() final { return Group1ImpactScale(); }
    virtual float Group1ImpactScale() = 0;
};
class ImpactScale2 : public IImpactScaleGroup2 {
public:
    float GetImpactScale() final { return Group2ImpactScale(); }
    virtual float Group2ImpactScale() = 0;
};
