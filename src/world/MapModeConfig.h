#pragma once
#include <vector>

#include "animals/TypeBird.h"

class FieldVisitor;

// What one mode of a map gives the player: the animals in launch order and the score fractions for one,
// two and three stars (a fraction of exactly 0 disables its star).
struct MapModeConfig {
    std::vector<TypeBird> animals;
    std::vector<float> starFractions{0.5f, 0.75f, 1.0f};
    void Fields(FieldVisitor& visitor);
};
