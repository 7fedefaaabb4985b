#pragma once
#include <cstdint>

// Frame time of the running engine.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static constexpr float fixedDeltaTime() { return kFixedDelta; }
    // Scaled time since start.
    static double time();
    // Unscaled time since start (advances with the capped real delta).
    static double unscaledTime();
    // Real seconds the front end has passed in, uncapped; keeps running at time scale 0.
    static double realtimeSinceStartup();
    static int64_t frameCount();
    // A fixed game delta per frame in place of the front end's real seconds (0: follow the front end), so
    // a recorded run plays frame for frame as it was recorded whatever the display's pace.
    static void SetFixedFrameDelta(float seconds);
    static float fixedFrameDelta();
    // The part of a fixed step carried over to the next frame. Restoring a recorded value lines the
    // physics steps up with the frames exactly as they were.
    static double fixedStepCarry();
    static void SetFixedStepCarry(double seconds);

    static constexpr float kFixedDelta = 0.02f;
    static constexpr float kMaxDelta = 1.0f / 3.0f;
    static constexpr int kMaxStepsPerFrame = 40;
};

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double fixedAccumulator = 0;
    float fixedFrameDelta = 0;
    int64_t frameCount = 0;
};
