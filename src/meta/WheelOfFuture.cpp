/*
 * Turns the wheel to a slot the caller has already chosen, following an easing curve. Awake
 * derives slotAngle and the curve from the template's values, so Spin relies on it having run.
 * Spin stores the target and callback and starts RotateWheel, which turns wheel and overlay
 * together and calls back once they rest.
 */
#include "meta/WheelOfFuture.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "services/AudioManager.h"

void WheelCurveKey::Fields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("value", value);
    v.Field("inTangent", inTangent);
    v.Field("outTangent", outTangent);
}

void WheelOfFuture::Fields(FieldVisitor& v) {
    v.Field("slotCount", slotCount);
    v.Field("spinDuration", spinDuration);
    v.Field("fullTurns", fullTurns);
    v.Field("curve", curveKeys);
    v.Field("slotRoot", slotRoot);
    v.Asset("spinSound", spinSound);
    v.Field("wheel", wheel);
    v.Field("wheelOverlay", wheelOverlay);
}

void WheelOfFuture::Awake() {
    // Counting at least one slot avoids a division by zero; 8 slots give 45 degrees each.
    slotAngle = kFullCircle / static_cast<float>(std::max(slotCount, 1));
    std::vector<Keyframe> keys;
    for (const WheelCurveKey& k : curveKeys) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    // Fast at first and slowing to a stop: 1 - (1 - t)^3.
    curve = keys.empty() ? AnimationCurve({{0, 0, 3, 3}, {1, 1, 0, 0}}) : AnimationCurve(std::move(keys));
    LayoutSlots();
}

void WheelOfFuture::LayoutSlots() {
    if (!slotRoot) return;
    // With 8 slots the children get 90, 45, 0, -45 degrees and so on, the falling angle running
    // clockwise.
    const float step = kFullCircle / static_cast<float>(std::max(slotCount, 1));
    for (int i = 0; i < slotRoot->childCount(); ++i)
        slotRoot->GetChild(i)->SetLocalRotation(-step * static_cast<float>(i) + 90);
}

void WheelOfFuture::Spin(int target, std::function<void()> onDone) {
    targetSlot = target;
    onSpinDone = std::move(onDone);
    // A spin still under way is dropped, and its callback is never called because onSpinDone has
    // just been replaced.
    spinRoutine_.Stop();
    spinRoutine_ = StartRoutine(*this, RotateWheel());
}

Routine WheelOfFuture::RotateWheel() {
    if (AudioManager* audio = AudioManager::Instance(); audio && !spinSound.empty()) audio->PlaySfx(spinSound);
    // Taken within one turn, so a second spin neither snaps back to zero nor comes up short.
    float start = std::fmod(transform().rotation(), kFullCircle);
    if (start < 0) start += kFullCircle;
    elapsed = 0;
    // With 8 slots and 4 full turns, slot 2 rests at 1530 degrees; starting from 90, the wheel
    // turns 1440.
    totalAngle = RestAngle(targetSlot) - start;
    const float duration = std::max(spinDuration, 1e-3f);
    auto turnTo = [this](float angle) {
        if (wheel) wheel->transform().SetRotation(angle);
        if (wheelOverlay) wheelOverlay->transform().SetRotation(angle);
    };
    while (elapsed < duration) {
        co_await EndOfFrame{};
        // Real time: the wheel must turn even where the game is stopped.
        elapsed += Time::unscaledDeltaTime();
        // The last step uses exactly 1 whatever value the curve ends on, so the wheel stops
        // precisely at the rest angle.
        const float f = elapsed >= duration ? 1.0f : curve.Evaluate(elapsed / duration);
        turnTo(totalAngle * f + start);
    }
    // Called through a copy, since the callback may start another spin and thereby replace
    // onSpinDone.
    if (auto done = onSpinDone) done();
}
