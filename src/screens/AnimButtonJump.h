#pragma once
#include "platform/Component.h"
#include "platform/TweenSequence.h"
#include "platform/Vec.h"

// A button that bobs up and down while it is shown, on real time so it moves on a stopped game too.
class AnimButtonJump final : public Behaviour {
public:
    COMPONENT_TYPE(AnimButtonJump)
    static constexpr float kStepSeconds = 0.8f;

    float bobHeight = 10;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 rest_{};
    Vector3 raised_{};
    Sequence bob_;
};
