#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

class Transform;

// One key of the wheel's easing curve as the template gives it.
struct WheelCurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    void Fields(FieldVisitor& visitor);
};

// The lucky wheel. It sits on the wheel picture itself, so a spin starts from wherever the last one left it
// and still rests with the chosen slot under the pointer at the top.
class WheelOfFuture final : public Behaviour {
public:
    COMPONENT_TYPE(WheelOfFuture)
    static constexpr float kFullCircle = 360;

    int slotCount = 8;
    float spinDuration = 3;
    int targetSlot = 0;
    int fullTurns = 4;
    float slotAngle = kFullCircle / 8;
    float elapsed = 0;
    float totalAngle = 0;
    // Maps 0..1 of the duration to 0..1 of the turn; built from curveKeys (an ease-out by default).
    AnimationCurve curve;
    std::vector<WheelCurveKey> curveKeys;
    std::function<void()> onSpinDone;
    Ref<Transform> slotRoot;
    std::string spinSound;
    Ref<GameObject> wheel;
    Ref<GameObject> wheelOverlay;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;

    void Spin(int target, std::function<void()> onDone);
    // Slot 0 at the top, the others clockwise.
    void LayoutSlots();
    bool IsSpinning() const { return spinRoutine_.running(); }
    // The rotation the wheel rests at after a spin to that slot.
    float RestAngle(int target) const { return fullTurns * kFullCircle + slotAngle * target; }

private:
    Routine RotateWheel();
    RoutineHandle spinRoutine_;
};
