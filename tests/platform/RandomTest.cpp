/*
 * Checks that the shared random generator repeats its draws from a seed or a saved state, and that
 * its ranges keep to their ends.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "EngineFixture.h"
#include "platform/Random.h"

namespace {
using RandomSource = EngineFixture;

std::vector<uint32_t> Draws(int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::NextUInt());
    return out;
}

TEST_F(RandomSource, SameSeedSameDraws) {
    Random::Seed(42);
    auto a = Draws(8);
    Random::Seed(42);
    EXPECT_EQ(Draws(8), a);
    Random::Seed(43);
    EXPECT_NE(Draws(8), a);
}

TEST_F(RandomSource, ARestoredStateDrawsTheSameAgain) {
    Draws(5);
    const Random::State saved = Random::Save();
    const auto after = Draws(6);
    // Moves the generator well past the saved point, so only Restore can bring the same draws
    // back.
    Draws(20);
    Random::Restore(saved);
    EXPECT_EQ(Draws(6), after);
}

TEST_F(RandomSource, ResetReturnsToTheDefaultSeed) {
    auto fresh = Draws(4);  // the fixture has just reset the process
    Random::Seed(Random::kDefaultSeed);
    EXPECT_EQ(Draws(4), fresh);
}

TEST_F(RandomSource, RangesAndTheirEnds) {
    std::set<int> ints;
    float lo = 1, hi = 0;
    // With five possible integers, 5000 draws make it practically certain that each one turns up,
    // both ends included.
    for (int i = 0; i < 5000; ++i) {
        ints.insert(Random::Range(-2, 3));
        const float f = Random::Range(2.0f, 4.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 4.0f);
        const float v = Random::Value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2}));  // max exclusive
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 1), 5);
    EXPECT_FLOAT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}
}  // namespace
