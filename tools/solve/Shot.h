#pragma once

// One shot as the solver and the noisy player aim it: the barrel angle in degrees and the skill tap
// delay in frames after the release (0 = no tap).
struct Shot {
    float angle = 0;
    int tapDelay = 0;

    bool operator==(const Shot&) const = default;
};
