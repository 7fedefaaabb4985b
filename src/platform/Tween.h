#pragma once
#include <cstdint>
#include <functional>

#include "platform/Ease.h"
#include "platform/Vec.h"

class AnimationCurve;
class Component;
class GameObject;
class IColorTarget;
class Transform;
struct TweenData;

enum class LoopType : uint8_t { Restart, Yoyo };

// Handle to a running tween or sequence of the current engine; every call on a finished or killed tween is
// a no-op. Settings chain: Tweens::Move(t, to, 1).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(f).
// A tween starts counting the frame after it is made, reads its start value when its delay is over, and is
// dropped silently (no OnComplete) when its target is destroyed.
template <class Self>
class TweenBase {
public:
    Self& SetDelay(float seconds);
    // count -1 loops for ever; Yoyo plays every second loop backwards.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs on real time: unaffected by time scale (interface motion while the game is paused).
    Self& SetIgnoreTimeScale(bool ignore = true);
    Self& OnUpdate(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    // Ties the tween to an object: dropped when it is destroyed, killed with Tweens::Kill(object).
    Self& SetLink(GameObject& object);
    Self& Pause();
    Self& Play();

    bool IsActive() const { return Data() != nullptr; }
    // Jumps to the end and calls OnComplete (when complete), or stops where it is.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // Delay plus all loops; -1 for infinite loops.
    float Duration() const;

    uint32_t index() const { return index_; }
    uint32_t generation() const { return generation_; }

protected:
    TweenBase() = default;
    TweenBase(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    TweenData* Data() const;
    uint32_t index_ = 0, generation_ = 0;
};

class Tween : public TweenBase<Tween> {
public:
    Tween() = default;
    Tween(uint32_t index, uint32_t generation) : TweenBase(index, generation) {}

    Tween& SetEase(Ease ease);
    Tween& SetEase(const AnimationCurve& curve);
    // The end value is added to the start value instead of replacing it.
    Tween& SetRelative(bool relative = true);
    // Starts from this value instead of the target's value when the delay ends.
    Tween& SetFrom(float value);
    Tween& SetFrom(Vector3 value);
    Tween& SetFrom(Color value);
};

// Factories. Position and rotation tweens work in world space unless named Local.
namespace Tweens {
Tween Move(Transform& target, Vector3 to, float duration);
Tween MoveX(Transform& target, float x, float duration);
Tween MoveY(Transform& target, float y, float duration);
Tween LocalMove(Transform& target, Vector3 to, float duration);
Tween LocalMoveX(Transform& target, float x, float duration);
Tween LocalMoveY(Transform& target, float y, float duration);
// Moves to `to` while hopping `jumps` times, each `power` high.
Tween Jump(Transform& target, Vector3 to, float power, int jumps, float duration);
Tween LocalJump(Transform& target, Vector3 to, float power, int jumps, float duration);
Tween Scale(Transform& target, Vector3 to, float duration);
Tween Scale(Transform& target, float uniform, float duration);
Tween ScaleX(Transform& target, float x, float duration);
Tween ScaleY(Transform& target, float y, float duration);
// Degrees about z, taken literally: 0 to 720 turns twice.
Tween Rotate(Transform& target, float degrees, float duration);
Tween LocalRotate(Transform& target, float degrees, float duration);
Tween ColorTo(IColorTarget& target, Color to, float duration);
Tween Fade(IColorTarget& target, float alpha, float duration);
// A number from `from` to `to`, handed to setter every step.
Tween Number(float from, float to, float duration, std::function<void(float)> setter);

// Kills every tween and sequence acting on the object or any of its components / on that component.
int Kill(GameObject& target, bool complete = false);
int Kill(Component& target, bool complete = false);
bool IsTweening(GameObject& target);
}  // namespace Tweens
