#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Subscription.h"
#include "platform/Vec.h"

class BoxCollider2D;
class SpriteRenderer;

// The aiming tutorial's target in the level: hint pictures show where to shoot, the launcher fires only
// at an aim that would pass through the target area, and the first animal gets its skill once it has
// flown through it. The hints hang from a child object of their own (hidden once the shot is fired), so
// the target area stays live while the animal flies.
class TutorialAnimal final : public Behaviour {
public:
    COMPONENT_TYPE(TutorialAnimal)
    Vector2 angleWindow{0, 45};
    Vector2 heightWindow{-1, 1};
    // The last one marks the target point.
    std::vector<Ref<SpriteRenderer>> hintSprites;
    Ref<SpriteRenderer> handSprite;
    bool shown = false;
    Ref<BoxCollider2D> triggerBox;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    SpriteRenderer* GetTargetSprite() const;

private:
    Subscription aimingChanged_;
};
