/*
 * Builds a sequence's time line: tweens and callbacks become items sorted by start time, and
 * seqDuration grows to cover them. Appending places an item at seqDuration, while joining places
 * it at lastAppendAt. Playback belongs to TweenManager, which creates the slot and takes over each
 * added tween through Adopt. Building must finish before the sequence starts, since later
 * additions are refused.
 */
#include "platform/TweenSequence.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/TweenData.h"

namespace {
// Items stay sorted by time, later insertions after earlier ones at the same time.
void Place(TweenData& s, SequenceItem item) {
    // The manager plays items in stored order, so this order decides which of two callbacks at the
    // same time runs first.
    auto at = std::upper_bound(s.items.begin(), s.items.end(), item.at,
                               [](double t, const SequenceItem& i) { return t < i.at; });
    s.items.insert(at, std::move(item));
}
}  // namespace

Sequence& Sequence::Add(double at, uint32_t index, uint32_t generation, bool join) {
    TweenData* s = Data();
    if (!s) return *this;
    TweenManager& m = Engine::Current().tweens();
    TweenData* child = m.Get(index, generation);
    if (s->started) {
        Log::Warning("tween sequence: cannot add to a sequence that has already started");
        return *this;
    }
    // These checks come before Adopt, so a refused tween keeps running on its own.
    if (!child || child == s || child->inSequence || child->started || child->elapsed > 0) {
        Log::Warning("tween sequence: only a fresh tween that is in no other sequence can be added");
        return *this;
    }
    m.Adopt(index);
    // Computed after Adopt, which turns endless loops into one: delay 0.5 and duration 2 give 2.5,
    // where a count of -1 would give -1.5.
    const double full =
        child->delay +
        static_cast<double>(child->kind == TweenKind::Sequence ? child->seqDuration : child->duration) *
            child->loops;
    // A join leaves the mark alone, so several joins in a row share one start time.
    if (!join) s->lastAppendAt = at;
    Place(*s, {at, index, nullptr});
    // A 2 second tween at 0 joined by one of 3 seconds gives 3, where the next Append starts; a
    // shorter join changes nothing.
    s->seqDuration = std::max(s->seqDuration, at + full);
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    TweenData* s = Data();
    return s ? Add(s->seqDuration, tween.index(), tween.generation(), false) : *this;
}
Sequence& Sequence::Append(const Sequence& sequence) {
    TweenData* s = Data();
    return s ? Add(s->seqDuration, sequence.index(), sequence.generation(), false) : *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    TweenData* s = Data();
    return s ? Add(s->lastAppendAt, tween.index(), tween.generation(), true) : *this;
}
Sequence& Sequence::Join(const Sequence& sequence) {
    TweenData* s = Data();
    return s ? Add(s->lastAppendAt, sequence.index(), sequence.generation(), true) : *this;
}
Sequence& Sequence::Insert(float at, const Tween& tween) {
    // Counts as an append for Join, so a following Join lines up with the inserted tween.
    return Add(std::max(0.0f, at), tween.index(), tween.generation(), false);
}

Sequence& Sequence::AppendInterval(float seconds) {
    // No item is stored; only the end moves. lastAppendAt stays, so a Join after the interval
    // still starts with the tween before it.
    if (TweenData* s = Data(); s && !s->started) s->seqDuration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenData* s = Data();
    return s ? InsertCallback(static_cast<float>(s->seqDuration), std::move(callback)) : *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    TweenData* s = Data();
    if (!s || s->started) return *this;
    Place(*s, {std::max(0.0f, at), kNoTween, std::move(callback)});
    // Stretches the sequence to reach the callback, which would otherwise never be crossed.
    s->seqDuration = std::max(s->seqDuration, static_cast<double>(at));
    return *this;
}

namespace Tweens {
Sequence NewSequence() {
    TweenManager& m = Engine::Current().tweens();
    const uint32_t index = m.Create(TweenKind::Sequence);
    return Sequence(index, m.At(index).generation);
}
}  // namespace Tweens
