#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Tween.h"

class Button;
class Image;
class Text;

// The in-level HUD: pause, the counters of enemies and friends left in the checkpoint, the score bar with
// its three star markers, the powerup bar with the handle that slides it in and out, and the fast-forward
// button offered once the animals have run out. While it is open (and not paused) the launcher takes input.
class GamePlayPanel final : public Behaviour {
public:
    COMPONENT_TYPE(GamePlayPanel)

    Ref<Button> pauseButton;
    Ref<Text> enemyCountText;
    Ref<Text> friendCountText;
    Ref<GameObject> powerupBar;
    Ref<Button> fastForwardButton;
    Ref<Text> scoreText;
    Ref<Image> scoreFill;
    std::vector<Ref<Image>> starMarkers;
    // Sprites of a reached and an unreached star marker.
    std::string starReachedMaterial;
    std::string starNotReachedMaterial;
    // Mixer snapshot switched to when the HUD closes ("<mixer>#<snapshot>"; empty: none).
    std::string gameplaySnapshot;
    Ref<Button> powerupHandle;
    float scoreBarWidth = 365;

    // Run time.
    float handleHomeX = 0;
    std::array<float, 3> starScores{};

    static constexpr float kMarkerOffsetX = -175;
    static constexpr float kMarkerY = 98.4f;
    static constexpr float kMarkerGap = 60;  // a marker is 56 wide
    // How far the handle travels to bring the bar in, and where fast-forward parks it.
    static constexpr float kBarTravel = 854;
    static constexpr float kFastForwardHandleX = 954;
    static constexpr float kSlideSeconds = 1;
    static constexpr float kScoreFillSeconds = 0.2f;
    static constexpr float kFastForwardScale = 5;
    static constexpr float kFastForwardSeconds = 15;
    static constexpr float kCloseBarDelay = 3;
    static constexpr float kSnapshotSeconds = 6;

    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Offered once the animals have run out.
    void ShowFastForwardButton();
    // During the end-of-map count nothing in play may be pressed.
    void HideGamePlayButtons();
    // After a tutorial hint: the bar goes away a little later.
    void ClosePowerupBarLater();
    // Write a counter; a checkpoint with nobody left retracts the powerup bar.
    void SetEnemyCount(int count);
    void SetFriendCount(int count);
    void SetStarMaterial(int index, bool reached);

private:
    void RefreshCounters();
    void RetractBarIfCheckpointClear();
    void OnScoreChanged(int score);
    void PressPowerupHandle();
    void PressFastForward();
    // The handle slides to x in 1 s; then, when hideBar, the bar is hidden.
    void SlideHandle(float x, bool hideBar);
    Routine RefreshCountersNextFrame();
    Routine OutOfAnimalsLater();
    Routine CloseBarLater();

    Tween fillTween_;
    Tween handleTween_;
};
