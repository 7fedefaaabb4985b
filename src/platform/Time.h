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
    int64_t frameCount = 0;
};
