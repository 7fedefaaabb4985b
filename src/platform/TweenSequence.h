#pragma once
#include <functional>

#include "platform/Tween.h"

// Tweens and callbacks laid out on one time line. Build it before its first frame: once a sequence has
// started, Append and friends are ignored. Nested tweens must have finite loops (infinite counts as one).
class Sequence : public TweenBase<Sequence> {
public:
    Sequence() = default;
    Sequence(uint32_t index, uint32_t generation) : TweenBase(index, generation) {}

    // At the current end of the sequence.
    Sequence& Append(const Tween& tween);
    Sequence& Append(const Sequence& sequence);
    // At the same time as the last appended or joined item.
    Sequence& Join(const Tween& tween);
    Sequence& Join(const Sequence& sequence);
    // At an absolute time from the sequence start.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    Sequence& Add(double at, uint32_t index, uint32_t generation, bool join);
};

namespace Tweens {
Sequence NewSequence();
}
