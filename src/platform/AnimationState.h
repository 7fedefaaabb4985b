#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/SkeletonData.h"

// One animation placed on a track. Handed out as a shared pointer so a caller can keep it while it runs.
class TrackEntry {
public:
    const std::string& animation() const { return animation_; }
    int trackIndex() const { return track_; }
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    // Seconds since the entry started (after its delay), in the entry's own time scale.
    float trackTime() const { return trackTime_; }
    // Length of one play of the animation.
    float duration() const { return duration_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s; }
    // Seconds over which this entry takes over from the one before it (drawing only).
    float mixDuration() const { return mixDuration_; }
    void SetMixDuration(float s) { mixDuration_ = s; }
    // True once the animation has played to its end at least once.
    bool isComplete() const { return completions_ > 0; }

    // Called when the animation reaches its end: once for a non-looping entry, at each loop end for a
    // looping one. An entry replaced before its end never calls.
    void OnComplete(std::function<void()> callback) { onComplete_.push_back(std::move(callback)); }

private:
    friend class AnimationState;
    std::string animation_;
    int track_ = 0;
    bool loop_ = false;
    float trackTime_ = 0, duration_ = 0, timeScale_ = 1, mixDuration_ = 0;
    float delay_ = 0;             // as asked by AddAnimation
    bool delayFromEnd_ = false;   // delay <= 0: counted from the end of the entry before
    float startAt_ = 0;           // the previous entry's track time at which this one starts
    float waitLeft_ = 0;          // start delay on an empty track
    int completions_ = 0;
    std::vector<std::function<void()>> onComplete_;
};

// The animation tracks of a skeleton. Higher tracks are drawn over lower ones. Completion callbacks run
// inside Update and may set or clear animations, on their own track too.
class AnimationState {
public:
    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s; }

    // Plays the animation now, replacing the track's entry and anything queued after it. An animation the
    // data lacks logs a warning and plays with length 0, so flows waiting for its end still go on.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& animation, bool loop);
    // Queues the animation after the track's last entry: delay > 0 is seconds after that entry starts;
    // delay <= 0 counts from its end (for a looping entry, the end of the loop under way). On an empty
    // track it starts after delay seconds.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& animation, bool loop, float delay);
    // Ends the track's animation, fading it out over mixDuration seconds; the track is then empty.
    void SetEmptyAnimation(int track, float mixDuration);
    // Empties a track at once (nothing fades).
    void ClearTrack(int track);
    void ClearTracks();

    // The playing entry of a track; null when the track is empty.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }
    // What a track shows: its entry's animation, or while fading out the one it had; "" for none.
    std::string ShownAnimation(int track) const;
    // The shown animation of the highest track showing one; "" for none (the setup pose).
    std::string TopShownAnimation() const;

    void Update(float deltaSeconds);

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
        std::shared_ptr<TrackEntry> fading;  // the entry before current, drawn while mixing out
        float fadeLeft = 0;
    };
    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& animation, bool loop);
    Track& TrackAt(int track);
    void ScheduleHead(Track& t);
    void Begin(Track& t, std::shared_ptr<TrackEntry> entry);
    // Advances one track; false when a callback changed the track (the caller looks at it again).
    void AdvanceTrack(int index, float delta);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    float timeScale_ = 1;
};
