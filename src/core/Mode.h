#pragma once
#include <array>

#include "core/KEnum.h"

// The two ways to play the maps; each keeps its own progress and stars.
enum class Mode : int { Normal = 0, Hard = 1 };

template <>
struct EnumTraits<Mode> {
    static constexpr std::array values{Mode::Normal, Mode::Hard};
    static constexpr std::array<const char*, 2> names{"Normal", "Hard"};
};
