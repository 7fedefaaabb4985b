#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class SkeletonAnimation;

// A bounce mushroom: any dynamic body that lands on it leaves along the mushroom's up axis at its bounce
// speed, whatever it came in with. Now and then it sways while nothing has bounced off it.
class Mushroom final : public Behaviour {
public:
    COMPONENT_TYPE(Mushroom)

    float bounceSpeed = 12;
    Ref<SkeletonAnimation> skeleton;
    bool isTriggered = false;

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    static constexpr float kIdleMin = 3, kIdleMax = 6;
    static constexpr float kRearmDelay = 3;

private:
    Routine Idle();
    void Play(const char* animation);
};
