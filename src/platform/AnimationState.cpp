/*
 * Advances animations on independent tracks, each holding a playing entry, a queue behind it and
 * the entry being faded out. SetAnimation and AddAnimation build entries and start or queue them;
 * Update then moves the tracks on, runs completion callbacks and hands over to the queue head once
 * its start time is reached. Only the head's start time is worked out, on the current entry's
 * clock, so ScheduleHead must run whenever the head or the current entry changes. Callbacks may
 * alter the tracks in mid-update, so track references must not be kept across them.
 */
#include "platform/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/Log.h"

namespace {
// A missing animation is reported once per skeleton and name, not on every play.
void WarnMissing(const SkeletonData* data, const std::string& animation) {
    static std::set<std::string> reported;
    const std::string path = data ? data->path : "(no skeleton data)";
    if (reported.insert(path + "\n" + animation).second)
        Log::Warning("Skeleton \"" + path + "\" has no animation \"" + animation + "\"; playing it with length 0");
}

// Bounds the entries one track may run through in a single update (a chain of zero-length entries).
constexpr int kMaxEntriesPerUpdate = 16;
}  // namespace

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, const std::string& animation, bool loop) {
    auto e = std::make_shared<TrackEntry>();
    e->animation_ = animation;
    e->track_ = track;
    e->loop_ = loop;
    // A negative duration marks an animation that is not there; it becomes length 0, which
    // completes on the entry's first advance.
    const float d = data_ ? data_->Duration(animation) : -1.0f;
    if (d < 0) WarnMissing(data_.get(), animation);
    e->duration_ = std::max(0.0f, d);
    e->mixDuration_ = data_ ? data_->defaultMix : 0;
    return e;
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    if (track < 0) track = 0;
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return tracks_[static_cast<size_t>(track)];
}

void AnimationState::Begin(Track& t, std::shared_ptr<TrackEntry> entry) {
    // The fade length is read here, when the entry starts: SetMixDuration on a queued entry still
    // counts, but once SetAnimation has returned it no longer changes that fade. A fade already
    // running is replaced or dropped.
    if (t.current && entry->mixDuration_ > 0) {
        t.fading = t.current;
        t.fadeLeft = entry->mixDuration_;
    } else {
        t.fading.reset();
    }
    t.current = std::move(entry);
    ScheduleHead(t);
}

void AnimationState::ScheduleHead(Track& t) {
    if (t.queue.empty() || !t.current) return;
    TrackEntry& head = *t.queue.front();
    const TrackEntry& prev = *t.current;
    if (!head.delayFromEnd_) {
        head.startAt_ = head.delay_;
    } else if (prev.loop_ && prev.duration_ > 0) {
        // The end of the loop under way: with a 2 second loop at track time 5, floor(2.5) + 1 = 3
        // loops give 6, and a delay of -0.5 starts the head at 5.5.
        const float loopEnd = (std::floor(prev.trackTime_ / prev.duration_) + 1) * prev.duration_;
        head.startAt_ = loopEnd + head.delay_;
    } else {
        head.startAt_ = prev.duration_ + head.delay_;
    }
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
    auto e = MakeEntry(std::max(track, 0), animation, loop);
    Track& t = TrackAt(track);
    t.queue.clear();
    Begin(t, e);
    return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& animation, bool loop,
                                                         float delay) {
    auto e = MakeEntry(std::max(track, 0), animation, loop);
    e->delay_ = delay;
    // A delay of 0 also counts from the end, so the entry follows straight after the one before.
    e->delayFromEnd_ = delay <= 0;
    Track& t = TrackAt(track);
    if (!t.current) {
        e->waitLeft_ = std::max(0.0f, delay);
        Begin(t, e);
    } else {
        t.queue.push_back(e);
        // Later entries wait for Begin to schedule them, because their start depends on an entry
        // that is not playing yet.
        if (t.queue.size() == 1) ScheduleHead(t);
    }
    return e;
}

void AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<size_t>(track)];
    t.queue.clear();
    if (t.current && mixDuration > 0) {
        t.fading = t.current;
        t.fadeLeft = mixDuration;
    } else if (t.current) {
        t.fading.reset();
    }
    // With current null, the next AddAnimation starts its entry directly instead of queueing it. A
    // fade already running on an empty track is left to finish.
    t.current.reset();
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    tracks_[static_cast<size_t>(track)] = Track{};
}

void AnimationState::ClearTracks() { tracks_.clear(); }

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].current;
}

std::string AnimationState::ShownAnimation(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return "";
    const Track& t = tracks_[static_cast<size_t>(track)];
    if (t.current) return t.current->animation_;
    return t.fading ? t.fading->animation_ : "";
}

std::string AnimationState::TopShownAnimation() const {
    for (int i = trackCount() - 1; i >= 0; --i)
        if (std::string a = ShownAnimation(i); !a.empty()) return a;
    return "";
}

void AnimationState::Update(float deltaSeconds) {
    const float delta = deltaSeconds * timeScale_;
    // Index loop: a completion callback may add tracks.
    for (size_t i = 0; i < tracks_.size(); ++i) AdvanceTrack(static_cast<int>(i), delta);
}

void AnimationState::AdvanceTrack(int index, float delta) {
    const auto at = static_cast<size_t>(index);
    {
        Track& t = tracks_[at];
        // Fades run before the check for a current entry, so an emptied track still finishes its
        // fade; the entry's own time scale does not affect them.
        if (t.fading && (t.fadeLeft -= delta) <= 0) t.fading.reset();
    }
    // This shared pointer keeps the entry alive while its callbacks replace or clear it on the
    // track.
    std::shared_ptr<TrackEntry> entry = tracks_[at].current;
    if (!entry) return;
    float d = delta * entry->timeScale_;
    if (entry->waitLeft_ > 0) {
        entry->waitLeft_ -= d;
        if (entry->waitLeft_ > 0) return;
        // The part of the step beyond the wait goes to playback: 0.2 left and a step of 0.5 gives
        // 0.3.
        d = -entry->waitLeft_;
        entry->waitLeft_ = 0;
    }
    for (int n = 0; n < kMaxEntriesPerUpdate; ++n) {
        const float before = entry->trackTime_;
        entry->trackTime_ += d;
        bool completes;
        // A zero-length entry completes once, even when it loops, and taking it first keeps the
        // divisions below from dividing by zero.
        if (entry->duration_ <= 0) completes = entry->completions_ == 0;
        else if (entry->loop_) completes = std::floor(entry->trackTime_ / entry->duration_) > std::floor(before / entry->duration_);
        else completes = entry->completions_ == 0 && entry->trackTime_ >= entry->duration_;
        if (completes) {
            ++entry->completions_;
            const auto callbacks = entry->onComplete_;  // a callback may register more
            for (const auto& cb : callbacks)
                if (cb) cb();
            if (at >= tracks_.size() || tracks_[at].current != entry) return;  // a callback moved the track on
        }
        // Looked up again because a callback may have grown tracks_ and moved its elements.
        Track& t = tracks_[at];
        if (t.queue.empty() || entry->trackTime_ < t.queue.front()->startAt_) return;
        // The overshoot carries into the next entry: at track time 1.3 with a start of 1.0, it
        // begins 0.3 seconds in.
        d = entry->trackTime_ - t.queue.front()->startAt_;
        auto next = t.queue.front();
        t.queue.pop_front();
        Begin(t, next);
        entry = next;
    }
}
