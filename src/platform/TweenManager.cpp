/*
 * Keeps tweens in reusable slots and plays them by setting each one to an absolute elapsed time.
 * Advance adds the frame's delta to every running top-level entry and hands the sum to Goto. A
 * plain tween turns that time into an eased fraction and writes its target; a sequence moves a
 * play head, which calls Goto again on its nested tweens. Ending a tween only marks its slot, and
 * Reclaim empties it later, so references held across a callback stay valid. Since a callback may
 * kill the tween that is playing, the code compares generations after callbacks before it goes on.
 */
#include "platform/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/IColorTarget.h"
#include "platform/Transform.h"
#include "platform/TweenData.h"

namespace {
// Process-wide, so a handle kept past its engine can never name a tween of the next one.
uint32_t nextGeneration = 0;

// u is not clamped, so an ease that overshoots passes its target: from 0 to 10 with u = 1.1 gives
// 11.
float Lerp(float a, float b, float u) {
    return a + (b - a) * u;
}

// The cast is unchecked, so call this only for kinds whose target is a Transform.
Transform* TargetTransform(const TweenData& t) {
    return static_cast<Transform*>(Object::ResolveLive(t.targetIndex, t.targetGeneration));
}
}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

uint32_t TweenManager::Create(TweenKind kind) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<TweenData>());
    }
    TweenData& t = *slots_[index];
    if (++nextGeneration == 0) ++nextGeneration;  // 0 marks a free slot
    t.generation = nextGeneration;
    t.alive = true;
    t.kind = kind;
    t.bornFrame = Engine::HasCurrent() ? Engine::Current().time().frameCount : 0;
    // The entry stores the generation too: if the tween is killed, Get returns null for the entry
    // until Advance sweeps it out.
    active_.push_back({index, t.generation});
    return index;
}

// Generation 0 is refused up front, so a default-constructed handle never matches slot 0.
TweenData* TweenManager::Get(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size() || generation == 0) return nullptr;
    TweenData* t = slots_[index].get();
    return t->alive && t->generation == generation ? t : nullptr;
}

// The entry stays in active_ for now; the other loops skip it by inSequence and the sweep in
// Advance removes it.
void TweenManager::Adopt(uint32_t index) {
    TweenData& t = *slots_[index];
    t.inSequence = true;
    if (t.loops < 0) t.loops = 1;  // a sequence needs a finite time line
}

// Zeroing the generation makes handles stale and tells callers further up the stack that the tween
// ended. The alive test keeps a slot from entering retired_ twice, which would later hand it out
// to two tweens. The items are left in place because a walk over them may still be on the stack.
void TweenManager::Retire(uint32_t index) {
    TweenData& t = *slots_[index];
    if (!t.alive) return;
    t.alive = false;
    t.generation = 0;
    if (t.kind == TweenKind::Sequence)
        for (const SequenceItem& item : t.items)
            if (item.tween != kNoTween) Retire(item.tween);
    retired_.push_back(index);
}

void TweenManager::Reclaim() {
    // Callbacks may be running while a tween is retired, so their storage is only released here.
    for (uint32_t index : retired_) {
        TweenData& t = *slots_[index];
        // Moved out before the reset, which would otherwise free the vector's buffer. The curve is
        // carried over likewise, but useCurve falls back to false, so the next tween ignores it.
        std::vector<SequenceItem> items = std::move(t.items);
        AnimationCurve curve = std::move(t.curve);
        items.clear();
        t = TweenData{};
        t.items = std::move(items);  // keeps the capacity for the next sequence
        t.curve = std::move(curve);
        free_.push_back(index);
    }
    retired_.clear();
}

// Reclaims at once instead of waiting for the next Advance, so call it only when no tween callback
// is on the stack.
void TweenManager::Clear() {
    for (size_t i = 0; i < slots_.size(); ++i) Retire(static_cast<uint32_t>(i));
    active_.clear();
    Reclaim();
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    // active_ can hold ended and adopted entries between sweeps, so its size alone would count too
    // many.
    for (const Entry& e : active_) n += Get(e.index, e.generation) && !slots_[e.index]->inSequence ? 1 : 0;
    return n;
}

// The check goes down through nested tweens: one lost target drops the whole sequence. An
// objectGeneration of 0 means no object is tied.
bool TweenManager::TargetLost(const TweenData& t) const {
    if (t.hasTarget && !Object::ResolveLive(t.targetIndex, t.targetGeneration)) return true;
    if (t.objectGeneration != 0 && !Object::ResolveLive(t.objectIndex, t.objectGeneration)) return true;
    if (t.kind == TweenKind::Sequence)
        for (const SequenceItem& item : t.items)
            if (item.tween != kNoTween && TargetLost(*slots_[item.tween])) return true;
    return false;
}

// A sequence matches as soon as one nested tween does, so a kill by target ends the whole
// sequence, including parts that act on other objects.
bool TweenManager::Matches(const TweenData& t, const Object& target) const {
    if (t.hasTarget &&
        ((t.targetIndex == target.HandleIndex() && t.targetGeneration == target.HandleGeneration()) ||
         (t.objectIndex == target.HandleIndex() && t.objectGeneration == target.HandleGeneration())))
        return true;
    if (t.kind == TweenKind::Sequence)
        for (const SequenceItem& item : t.items)
            if (item.tween != kNoTween && Matches(*slots_[item.tween], target)) return true;
    return false;
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    int killed = 0;
    // Index loop: completing a tween runs callbacks that may start new ones.
    for (size_t i = 0; i < active_.size(); ++i) {
        // Copied, because a callback that creates a tween can reallocate active_. The size is read
        // again on each pass, so a new tween on the same target is killed and counted as well.
        const Entry e = active_[i];
        TweenData* t = Get(e.index, e.generation);
        if (!t || t->inSequence || !Matches(*t, target)) continue;
        Kill(e.index, complete);
        ++killed;
    }
    return killed;
}

// Paused tweens and those still in their delay count too.
bool TweenManager::IsTweening(const Object& target) const {
    for (const Entry& e : active_)
        if (TweenData* t = Get(e.index, e.generation); t && !t->inSequence && Matches(*t, target))
            return true;
    return false;
}

void TweenManager::Kill(uint32_t index, bool complete) {
    TweenData& t = *slots_[index];
    if (!t.alive) return;
    // With a lost target there is nothing to write the end value to, so the tween is retired
    // without OnComplete.
    if (complete && !TargetLost(t)) {
        const uint32_t generation = t.generation;
        if (t.loops < 0) t.loops = 1;  // an endless tween completes at the end of a loop
        Goto(index, FullDuration(t));
        if (t.generation != generation) return;  // a callback killed it already
    }
    Retire(index);
}

// Delay 0.5, duration 2 and 3 loops give 6.5. The delay is counted once, not per loop.
double TweenManager::FullDuration(const TweenData& t) const {
    const double one = t.kind == TweenKind::Sequence ? t.seqDuration : t.duration;
    if (t.loops < 0) return -1;
    return t.delay + one * t.loops;
}

void TweenManager::Advance(const TimeState& time) {
    Reclaim();
    advancing_ = true;
    // Fixed before the loop, so entries added by callbacks wait for the next frame. The slots are
    // held by pointer, so growth of slots_ does not move a tween that is playing.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        const Entry e = active_[i];
        TweenData* t = Get(e.index, e.generation);
        if (!t || t->inSequence || t->paused) continue;
        // A tween made during this frame starts counting with the next one.
        if (t->bornFrame == time.frameCount) continue;
        if (TargetLost(*t)) {
            Retire(e.index);
            continue;
        }
        const float dt = t->ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
        if (Goto(e.index, t->elapsed + dt) && t->generation == e.generation) Retire(e.index);
    }
    advancing_ = false;
    // Done after the loop, which walks active_ by index. The remaining entries keep their creation
    // order.
    std::erase_if(active_, [this](const Entry& e) {
        const TweenData* t = Get(e.index, e.generation);
        return !t || t->inSequence;
    });
    // No callback from the loop is running any more, so slots that ended this frame can be reused
    // right away.
    Reclaim();
}

// elapsed is absolute and includes the delay; it may lie before the current time when a parent
// sequence runs backwards.
bool TweenManager::Goto(uint32_t index, double elapsed) {
    TweenData& t = *slots_[index];
    const uint32_t generation = t.generation;
    const double previous = t.elapsed;
    const double full = FullDuration(t);
    // Keeps OnComplete from firing again when a parent sets a finished child to its end once more.
    // Rewinding to 0 lowers elapsed, so the next loop can fire it again.
    const bool wasComplete = full >= 0 && previous >= full && t.started;
    bool applied = false, complete = false;
    if (t.kind == TweenKind::Sequence) {
        if (!t.started && elapsed < t.delay) {
            t.elapsed = elapsed;
            return false;
        }
        // -1 puts the play head before time 0, so that an item at exactly 0 counts as crossed on
        // the first step.
        const double t0 = t.started ? previous - t.delay : -1;
        t.started = true;
        t.elapsed = elapsed;
        double t1 = elapsed - t.delay;
        complete = full >= 0 && elapsed >= full;
        // Cuts off the frame's overshoot: with no delay, length 2 and 2 loops, elapsed 4.3 plays
        // to 4.
        if (complete) t1 = full - t.delay;
        WalkSequence(index, t0, std::max(t1, 0.0));
        if (t.generation != generation) return false;
        applied = true;
    } else {
        GotoTween(t, elapsed, applied, complete);
    }
    // applied stays false during the initial delay, so OnUpdate is silent until values are
    // written.
    if (applied && t.onUpdate) {
        auto& callback = t.onUpdate;  // storage outlives the call: slots are reclaimed between frames
        callback();
        if (t.generation != generation) return false;
    }
    if (complete && !wasComplete && t.onComplete) {
        t.onComplete();
        if (t.generation != generation) return false;
    }
    return complete;
}

void TweenManager::GotoTween(TweenData& t, double elapsed, bool& applied, bool& complete) {
    t.elapsed = elapsed;
    // Applies only before the start. A started tween set back into its delay goes on and writes
    // its start value, which Rewind relies on.
    if (!t.started && elapsed < t.delay) return;
    if (!t.started) {
        Capture(t);
        t.started = true;
    }
    const double local = std::max(0.0, elapsed - t.delay);
    float frac;
    // Handled first because the branches below would divide by the duration.
    if (t.duration <= 0) {
        complete = true;
        frac = 1;
    } else if (t.loops >= 0 && local >= static_cast<double>(t.duration) * std::max(t.loops, 1)) {
        complete = true;
        // The end is chosen outright, as the loop arithmetic would wrap: duration 2, one loop and
        // local 2 give k = 1 and frac 0, the start value. An even number of yoyo loops does end at
        // the start.
        frac = t.loopType == LoopType::Yoyo && std::max(t.loops, 1) % 2 == 0 ? 0.0f : 1.0f;
    } else {
        const double k = std::floor(local / t.duration);
        frac = static_cast<float>((local - k * t.duration) / t.duration);
        // Duration 2 and local 3.5 give k = 1 and frac 0.75, which yoyo turns into 0.25. The flip
        // comes before easing, so the way back retraces the same values.
        if (t.loopType == LoopType::Yoyo && static_cast<int64_t>(k) % 2 == 1) frac = 1 - frac;
    }
    const float u = t.useCurve ? t.curve.Evaluate(frac) : EaseValue(t.ease, frac);
    Apply(t, u);
    applied = true;
}

// Must run once per tween, guarded by started, because a relative end is added in place: start 3
// and offset 2 make to = 5, and a second run would make it 8.
void TweenManager::Capture(TweenData& t) {
    if (!t.fromSet) {
        if (t.kind == TweenKind::Color || t.kind == TweenKind::Alpha) {
            // The handle is checked before colorTarget is used, since the raw pointer is only
            // valid while the target lives.
            if (t.colorTarget && Object::ResolveLive(t.targetIndex, t.targetGeneration)) {
                Color c = t.colorTarget->GetColor();
                if (t.kind == TweenKind::Alpha) {
                    t.from[0] = c.a;
                } else {
                    t.from[0] = c.r, t.from[1] = c.g, t.from[2] = c.b, t.from[3] = c.a;
                }
            }
        } else if (Transform* tr = TargetTransform(t)) {
            Vector3 v;
            switch (t.kind) {
                case TweenKind::Move:
                case TweenKind::Jump:
                    v = t.local ? tr->localPosition() : tr->position();
                    break;
                case TweenKind::Scale:
                    v = tr->localScale();
                    break;
                case TweenKind::Rotate:
                    v = {t.local ? tr->localRotation() : tr->rotation(), 0, 0};
                    break;
                default:
                    break;
            }
            t.from[0] = v.x, t.from[1] = v.y, t.from[2] = v.z;
        }
    }
    if (t.relative)
        for (int i = 0; i < 4; ++i) t.to[i] += t.from[i];
}

void TweenManager::Apply(TweenData& t, float u) {
    float v[4];
    for (int i = 0; i < 4; ++i) v[i] = Lerp(t.from[i], t.to[i], u);
    if (t.kind == TweenKind::Number) {
        if (t.setter) t.setter(v[0]);
        return;
    }
    if (t.kind == TweenKind::Color || t.kind == TweenKind::Alpha) {
        if (!t.colorTarget || !Object::ResolveLive(t.targetIndex, t.targetGeneration)) return;
        // The current colour is read afresh so that an alpha tween leaves red, green and blue as
        // others have set them.
        Color c = t.colorTarget->GetColor();
        if (t.kind == TweenKind::Alpha)
            c.a = v[0];
        else
            c = {v[0], v[1], v[2], v[3]};
        t.colorTarget->SetColor(c);
        return;
    }
    Transform* tr = TargetTransform(t);
    if (!tr) return;
    // Starts from the current vector and replaces only the channels in axes, so an x tween and a y
    // tween can run on one Transform together.
    auto merge = [&t, &v](Vector3 current) {
        float c[3] = {current.x, current.y, current.z};
        for (int i = 0; i < 3; ++i)
            if (t.axes & (1u << i)) c[i] = v[i];
        return Vector3{c[0], c[1], c[2]};
    };
    switch (t.kind) {
        case TweenKind::Jump: {
            // Each hop is a parabola reaching `jumpPower` above the straight line at its middle.
            const float s = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(std::max(t.jumpCount, 1));
            const float f = s - std::floor(s);
            // With 2 jumps and u = 0.375, s is 0.75, f is 0.75 and hop is 4 * 0.75 * 0.25 = 0.75
            // of the jump height. Clamping u above keeps an overshooting ease from adding hops.
            const float hop = (s >= static_cast<float>(std::max(t.jumpCount, 1))) ? 0.0f : 4 * f * (1 - f);
            v[1] += t.jumpPower * hop;
            [[fallthrough]];
        }
        case TweenKind::Move:
            if (t.local)
                tr->SetLocalPosition(merge(tr->localPosition()));
            else
                tr->SetPosition(merge(tr->position()));
            break;
        case TweenKind::Scale:
            tr->SetLocalScale(merge(tr->localScale()));
            break;
        case TweenKind::Rotate:
            if (t.local)
                tr->SetLocalRotation(v[0]);
            else
                tr->SetRotation(v[0]);
            break;
        default:
            break;
    }
}

// Plays a sequence from local time t0 to t1 (t0 < 0: not started yet), loop by loop, so callbacks on the
// way fire in order even when a frame spans a loop boundary.
void TweenManager::WalkSequence(uint32_t index, double t0, double t1) {
    TweenData& s = *slots_[index];
    const uint32_t generation = s.generation;
    const double d = s.seqDuration;
    // All items sit at time 0, so one step on the first start plays them; loops add nothing and
    // the divisions by d are avoided.
    if (d <= 0) {
        if (t0 < 0) MovePlayhead(index, -1, 0);
        return;
    }
    const bool yoyo = s.loopType == LoopType::Yoyo;
    auto loopOf = [d](double t) { return static_cast<int64_t>(std::floor(t / d)); };
    auto head = [d, yoyo](double t, int64_t loop) {
        const double x = t - static_cast<double>(loop) * d;
        // Odd yoyo loops run mirrored: d = 2 and t = 3.5 fall in loop 1 with x = 1.5, so the head
        // is at 0.5.
        return yoyo && loop % 2 == 1 ? d - x : x;
    };
    if (t1 < t0) {  // backwards: only a nested sequence rewound by its parent
        const int64_t loop = loopOf(std::max(t1, 0.0));
        MovePlayhead(index, head(t0, loopOf(t0)), head(t1, loop));
        return;
    }
    int64_t loop = t0 < 0 ? 0 : loopOf(t0);
    double from = t0 < 0 ? -1 : head(t0, loop);
    // A step spanning many loops replays only the last two; the ones between would change nothing.
    if (loopOf(t1) - loop > 2) {
        // With d = 1, going from 0.5 to 5.5 jumps to loop 4 and then plays loops 4 and 5.
        loop = loopOf(t1) - 1;
        if (yoyo) {
            from = loop % 2 == 1 ? d : 0.0;
        } else {
            Rewind(index);
            if (s.generation != generation) return;
            from = -1;
        }
    }
    while (true) {
        const double loopEnd = static_cast<double>(loop + 1) * d;
        // The loop count matters when t1 is exactly the end: with d = 1, 2 loops and t1 = 2, t1 <
        // loopEnd is false in loop 1, and without the second test a third loop would begin.
        const bool last = t1 < loopEnd || (s.loops >= 0 && loop + 1 >= s.loops);
        const double to = last ? head(std::min(t1, loopEnd), loop) : (yoyo && loop % 2 == 1 ? 0.0 : d);
        if (!MovePlayhead(index, from, to) || s.generation != generation || last) return;
        ++loop;
        if (yoyo) {
            // The head turns where it stands. MovePlayhead leaves out its starting point, so a
            // callback at the turn does not fire twice.
            from = loop % 2 == 1 ? d : 0.0;
        } else {
            Rewind(index);
            if (s.generation != generation) return;
            // Below 0 again, so callbacks at time 0 fire in each loop.
            from = -1;
        }
    }
}

bool TweenManager::MovePlayhead(uint32_t index, double from, double to) {
    TweenData& s = *slots_[index];
    const uint32_t generation = s.generation;
    const size_t n = s.items.size();
    const bool forward = to >= from;
    for (size_t k = 0; k < n; ++k) {
        // The reference survives callbacks: a started sequence accepts no new items, and a killed
        // one keeps its items until Reclaim.
        const SequenceItem& item = s.items[forward ? k : n - 1 - k];
        if (item.tween == kNoTween) {
            // The start is excluded and the end included, so adjoining steps fire a callback once:
            // 1 to 2 fires an item at 2, and 2 to 3 does not.
            const bool crossed =
                forward ? (from < item.at && item.at <= to) : (to <= item.at && item.at < from);
            if (crossed && item.callback) item.callback();
        } else {
            TweenData& child = *slots_[item.tween];
            const double full = FullDuration(child);
            const double lo = std::min(from, to), hi = std::max(from, to);
            // Untouched unless the move overlaps its span (or rewinds over a started child).
            if (hi < item.at || (lo > item.at + full && child.elapsed >= full)) continue;
            // Going backwards past a child that never started must not start it, as that would
            // capture a start value.
            if (!child.started && to < item.at) continue;
            // Clamping lets a long step finish a child it jumps over: from 0 to 5, a child at 1
            // lasting 2 gets min(4, 2) = 2 and completes.
            Goto(item.tween, std::clamp(to - item.at, 0.0, full));
        }
        if (s.generation != generation) return false;
    }
    return true;
}

void TweenManager::Rewind(uint32_t index) {
    TweenData& s = *slots_[index];
    const uint32_t generation = s.generation;
    // Latest first, so the earliest tween of a shared target sets its start value last.
    for (size_t k = s.items.size(); k-- > 0;) {
        const SequenceItem& item = s.items[k];
        // A child that has not started has written nothing, so there is nothing to restore.
        if (item.tween == kNoTween || !slots_[item.tween]->started) continue;
        // The child stays started, so later loops reuse the start values captured in the first
        // one.
        Goto(item.tween, 0);
        if (s.generation != generation) return;
    }
}
