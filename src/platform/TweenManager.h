#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Time.h"

class Object;
struct TweenData;
enum class TweenKind : uint8_t;

// Owns the pooled tweens of one engine and advances them once per frame (step 7). Slots are reused, so a
// steady game allocates nothing here; a handle names a slot plus the generation it was made with.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Advance(const TimeState& time);
    // Drops every tween without callbacks.
    void Clear();

    // A fresh top-level tween of that kind; returns its slot.
    uint32_t Create(TweenKind kind);
    // Null when the handle's tween has finished or was killed.
    TweenData* Get(uint32_t index, uint32_t generation) const;
    TweenData& At(uint32_t index) const { return *slots_[index]; }
    // Moves a top-level tween into a sequence (the sequence drives it from then on).
    void Adopt(uint32_t index);
    void Kill(uint32_t index, bool complete);
    // Kills every top-level tween acting on target (or, for a scene object, on any of its components).
    int KillTarget(const Object& target, bool complete);
    bool IsTweening(const Object& target) const;
    size_t ActiveCount() const;

private:
    struct Entry {
        uint32_t index, generation;
    };
    bool TargetLost(const TweenData& t) const;
    bool Matches(const TweenData& t, const Object& target) const;
    // Plays a tween or sequence to `elapsed`; returns true when it has reached its end.
    bool Goto(uint32_t index, double elapsed);
    void GotoTween(TweenData& t, double elapsed, bool& applied, bool& complete);
    void WalkSequence(uint32_t index, double t0, double t1);
    // Moves a sequence's play head within one loop; false if the sequence was killed by a callback.
    bool MovePlayhead(uint32_t index, double from, double to);
    void Rewind(uint32_t index);
    void Capture(TweenData& t);
    void Apply(TweenData& t, float u);
    double FullDuration(const TweenData& t) const;
    // Ends a slot at once (handles go stale); its memory is cleaned up at the next frame boundary.
    void Retire(uint32_t index);
    void Reclaim();

    std::vector<std::unique_ptr<TweenData>> slots_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> retired_;
    std::vector<Entry> active_;  // top-level tweens and sequences, in creation order
    bool advancing_ = false;
};
