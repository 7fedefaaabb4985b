#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A player who aims like a person: each attempt plays the whole map, chooses every shot as the solver
// would from where play stands, and executes it with a random aim error and skill-tap timing error.
struct NoiseOptions {
    int trials = 16;
    float aimSigma = 1.0f;   // degrees, normal
    float tapSigma = 0.08f;  // seconds, normal
    uint64_t seed = 1;
    float angleStep = 3;     // the solver's candidate step
    bool nearLine = false;    // re-plan from the line's aims near the shot before the whole ranking
};

// The attempts at one map in one mode, and the map's structure figures.
struct NoisyResult {
    int map = 0;
    bool hard = false;
    bool ok = false;          // the map started and every attempt reported
    bool solverWon = false;   // the exact search won it (an attempt follows its line while it aims exactly)
    int animalsGiven = 0;
    int pieces = 0, devices = 0, structures = 0;
    std::vector<int> won;          // per attempt, 1 for a win
    std::vector<int> stars;        // per attempt, 0 when it was lost
    std::vector<int> animalsUsed;  // per attempt
    std::vector<float> scoreShare; // per attempt, the score over the map's maximum (0 when it was lost)
    long simulated = 0;            // frames, every candidate included

    int Wins() const;
    int ThreeStarWins() const;
    double MedianStars() const;
    double MeanAnimalsUsed() const;
    // Animals left over, averaged over the attempts won (negative when none was).
    double MeanSpareAnimals() const;
};

NoisyResult PlayNoisy(int map, bool hard, const std::string& dataDir, const NoiseOptions& options);

// The worker's answer through its pipe.
std::string EncodeNoisy(const NoisyResult& r);
bool DecodeNoisy(const std::string& text, NoisyResult& r);

// The CSV report: one row per map and mode.
std::string NoisyReportHeader();
std::string NoisyReportRow(const NoisyResult& r);
