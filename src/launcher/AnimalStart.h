#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Subscription.h"
#include "platform/Tween.h"
#include "platform/Vec.h"

class Bird;
class Rigidbody2D;

// An animal waiting in the launcher's row: it hops up the row as the animals before it are used, and
// jumps onto the launcher when its turn comes.
class AnimalStart final : public Behaviour {
public:
    COMPONENT_TYPE(AnimalStart)
    // How far this animal's feet sit below its origin, so animals of different sizes stand on one line.
    float heightOffset = 0;

    // Run time.
    Ref<Rigidbody2D> body;
    Ref<Bird> bird;
    Tween pendingMove;
    Subscription aimingSubscription;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Hop to another place of the row.
    void MoveTo(Vector3 position);
    // Onto the launch point; aiming before it lands cuts the jump short (the launcher places it).
    void JumpToLauncher();

    static constexpr float kHappyDelayMax = 1.5f;
    static constexpr float kRowJumpHeight = 0.5f;
    static constexpr float kRowJumpSeconds = 0.5f;
    static constexpr float kLauncherJumpSeconds = 1;
};
