#pragma once
#include <functional>

#include "core/SingletonDontDestroy.h"
#include "launcher/ShotList.h"
#include "platform/Ref.h"
#include "platform/Subscription.h"

class Crossbow;

// Shows a player who is stuck how the current map is won: the map restarts as a demonstration and its
// shipped shot list is played on the launcher frame for frame, from the state the solver played it from
// (the fixed-step carry it recorded, a fixed frame delta, no powerups, no tutorial). The demonstration
// grants nothing; when it is over, or tapped away, the map restarts for the player.
class SolutionPlayer final : public SingletonDontDestroy<SolutionPlayer> {
public:
    COMPONENT_TYPE(SolutionPlayer)

    // A shipped shot list exists for the map in that mode and reads.
    static bool Available(int map, Mode mode);
    // Restarts the current map as a demonstration, logging "Solution_Watch"; onStart runs as the loading
    // starts (the calling screen hides then). False, with a notice, when the map has no shot list.
    bool Begin(std::function<void()> onStart = nullptr);
    // The same with a given list (the solver's check of a list before it ships).
    bool Begin(ShotList list, std::function<void()> onStart = nullptr);
    // Ends a running demonstration and restarts the map for the player.
    void Finish();

    bool active() const { return active_; }
    // The demonstration has reached the map's win condition.
    bool won() const { return won_; }
    // Shots released so far.
    int shotsFired() const { return static_cast<int>(next_); }

    void Update() override;
    void LateUpdate() override;

    // Real seconds the won map stays on screen before it restarts for the player.
    static constexpr float kWinShownSeconds = 2.5f;
    // Game seconds without a release (from the checkpoint's being ready, then from each shot) and without
    // the win before the demonstration gives up: longer than any wait of a solver's line.
    static constexpr float kGiveUpSeconds = 25;

private:

    ShotList list_;
    bool active_ = false;
    bool won_ = false;
    bool counting_ = false;  // the checkpoint is ready: frames count towards the next shot
    size_t next_ = 0;        // the shot to release next
    int sinceRelease_ = 0;   // game frames since the checkpoint became ready or the last release
    int launchesSeen_ = 0;
    int64_t queuedRelease_ = -1;  // the engine frame of the release handed to the launcher
    double endAt_ = 0;       // real time the won map restarts
    double lastShotAt_ = 0;  // game time of the last release (or of the checkpoint's being ready)
    Subscription mapStarted_, checkpointReady_;
};
