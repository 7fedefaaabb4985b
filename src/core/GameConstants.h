/*
 * Compile-time numbers that other code reads without an instance: every member is static
 * constexpr, so changing one means rebuilding whatever includes this header.
 */
#pragma once

// Fixed tuning values and collision layer numbers.
struct GameConstants {
    static constexpr int layerFlyToHud = 3;
    static constexpr int layerGround = 6;
    static constexpr int layerBirdClone = 7;
    static constexpr int layerTriggerA = 8;
    static constexpr int layerTriggerB = 9;
    static constexpr int layerSnowA = 11;
    static constexpr int layerSnowB = 12;

    static constexpr float rainSpreadFactor = 2.0f;
    static constexpr float rainInterval = 0.2f;   // seconds
    static constexpr float quakeStep = 0.1f;      // seconds
    static constexpr float quakeDuration = 2.0f;  // seconds
    static constexpr float quakeSpeedX = 5.0f;
    static constexpr float quakeSpeedY = 2.0f;
    // GameManager's default shakeCurve starts from this value and falls in a straight line to 0 as
    // its time runs from 0 to 1, so raising it strengthens the whole curve, not just the first
    // jolt.
    static constexpr float shakeMax = 1.0f;
    static constexpr float hideBirdDelay = 4.0f;  // seconds

    static constexpr int winBonusBase = 100;
    static constexpr int winAdsCoin = 900;
    static constexpr int pointsPerAnimal = 1000;
    static constexpr int continueCoinPrice = 1000;
    static constexpr int questsPerDay = 6;
    static constexpr int adQuestCount = 2;
    static constexpr int firstPowerupMap = 6;
};
