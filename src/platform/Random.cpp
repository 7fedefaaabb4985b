/*
 * One process-wide generator behind a mutex, seeded with kDefaultSeed on first use, so a run
 * repeats unless it is seeded otherwise. Public calls take the lock and reach the generator
 * through Generator(), which also registers the reset.
 */
#include "platform/Random.h"

#include <mutex>
#include <random>

#include "platform/ProcessReset.h"

namespace {
// PCG32 (XSH RR): small, fast and the same on every platform, unlike the standard distributions.
struct Pcg32 {
    uint64_t state = 0;
    uint64_t inc = 0;
    void Seed(uint64_t seed) {
        state = 0;
        // The increment must be odd for the full period of 2^64: seed 5 gives 11.
        inc = (seed << 1u) | 1u;
        Next();
        state += seed ^ 0x853c49e6748fea9bULL;
        Next();
    }
    uint32_t Next() {
        const uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<uint32_t>(old >> 59u);
        // The & 31 turns a left shift by 32, undefined when rot is 0, into a shift by 0.
        return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
    }
};

std::mutex randomMutex;
Pcg32 generator;
bool ready = false;

void ResetRandom() {
    std::lock_guard lock(randomMutex);
    generator.Seed(Random::kDefaultSeed);
}

// Called with randomMutex held.
Pcg32& Generator() {
    if (!ready) {
        ready = true;
        generator.Seed(Random::kDefaultSeed);
        ProcessReset::Register(ResetRandom);
    }
    return generator;
}

// Unbiased draw in [0, bound) by rejection.
uint32_t Below(Pcg32& g, uint32_t bound) {
    // This is 2^32 mod bound. For bound 10 it is 6, so draws 0 to 5 are rejected and each
    // remainder stays equally likely. A bound of 0 would divide by zero; Range returns early for
    // an empty span.
    const uint32_t threshold = (0u - bound) % bound;
    while (true) {
        const uint32_t r = g.Next();
        if (r >= threshold) return r % bound;
    }
}
}  // namespace

uint32_t Random::NextUInt() {
    std::lock_guard lock(randomMutex);
    return Generator().Next();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracted in 64 bits, since the span from a large negative minimum to a large positive
    // maximum overflows int.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    std::lock_guard lock(randomMutex);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + Below(Generator(), span));
}

float Random::Value() {
    std::lock_guard lock(randomMutex);
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    return static_cast<float>(Generator().Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    // No lock here: Value takes the mutex, which is not recursive.
    return min + (max - min) * Value();
}

void Random::Seed(uint64_t seed) {
    std::lock_guard lock(randomMutex);
    Generator().Seed(seed);
}

Random::State Random::Save() {
    std::lock_guard lock(randomMutex);
    const Pcg32& g = Generator();
    return {g.state, g.inc};
}

void Random::Restore(State saved) {
    std::lock_guard lock(randomMutex);
    // Going through Generator() first keeps a later first use from reseeding over the restored
    // state.
    Pcg32& g = Generator();
    g.state = saved.state;
    g.inc = saved.increment | 1u;  // the stream increment is odd by construction
}

void Random::SeedFromEntropy() {
    std::random_device device;
    Seed((static_cast<uint64_t>(device()) << 32) ^ device());
}
