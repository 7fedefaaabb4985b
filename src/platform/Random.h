#pragma once
#include <cstdint>

// The one random source of the game. Every draw goes through it, so a run replays exactly for a given
// seed. It starts from a fixed seed; the desktop front end calls SeedFromEntropy() for varied play.
class Random {
public:
    // [minInclusive, maxExclusive); min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both ends included.
    static float Range(float min, float max);
    // [0, 1], both ends included.
    static float Value();
    static uint32_t NextUInt();

    static void Seed(uint64_t seed);
    static void SeedFromEntropy();

    // The generator's whole state, to go back to a recorded point of a run and draw the same again.
    struct State {
        uint64_t state = 0;
        uint64_t increment = 0;
    };
    static State Save();
    static void Restore(State saved);

    static constexpr uint64_t kDefaultSeed = 0x5eed;
};
