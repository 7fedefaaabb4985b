#pragma once
#include "animals/BirdCanSkillAfterCollision.h"

class CircleCollider2D;
class Renderer;

// The sheep: its skill puffs it up into a big soft ball (the outline drawn by SheepShape) that drags
// through the air, any time while it still has the skill.
class Sheep final : public BirdCanSkillAfterCollision {
public:
    COMPONENT_TYPE(Sheep)
    float puffRadius = 1;
    float puffDrag = 2;
    Ref<CircleCollider2D> circle;
    Ref<Renderer> spriteRenderer;
    Ref<Renderer> shapeRenderer;

    void Fields(FieldVisitor& visitor) override;
    void UseSkill() override;

    static constexpr float kPuffSeconds = 0.2f;
};
