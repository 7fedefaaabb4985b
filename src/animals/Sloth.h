#pragma once
#include "animals/BirdCantSkillAfterCollision.h"
#include "platform/Tween.h"

// The sloth: its own launch speed; its skill makes it hover back towards the launcher, gravity fading out
// while a pull back grows over hoverTime seconds.
class Sloth final : public BirdCantSkillAfterCollision, public ILaunchSpeedScale {
public:
    COMPONENT_TYPE(Sloth)
    float launchScale = 1;
    float hoverTime = 1;
    float pullFactor = 1;

    // Run time.
    Vector2 launchPosition;
    float startGravityScale = 1;

    void Fields(FieldVisitor& visitor) override;
    void Start() override;
    float GetLaunchSpeedScale() override { return launchScale; }
    void UseSkill() override;
    void OnHit() override;

private:
    Tween gravityTween_, forceTween_;
};
