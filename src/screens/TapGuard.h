#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

// Ignores taps on a screen for a moment after it opens: a tap meant for what stood there a moment before
// (the continue offer's buy button as its countdown ends) is not taken as a choice on the new screen. An
// invisible layer over the screen's own controls catches them meanwhile, in real time, so a stopped game
// does not hold it.
class TapGuard final : public Behaviour {
public:
    COMPONENT_TYPE(TapGuard)
    float seconds = kSeconds;

    void Fields(FieldVisitor& visitor) override;
    void OnEnable() override;
    // Whether taps are being ignored now.
    bool Guarding() const;

    static constexpr float kSeconds = 0.5f;

private:
    Routine LiftLater();
    Ref<GameObject> layer_;
};
