#pragma once
#include <array>

#include "core/KEnum.h"

// The background theme of a map: its backdrop ("BG/Theme" + number) and its ground ("BG/Ground " + number).
enum class MapTheme : int { Theme0 = 0, Theme1 = 1, Theme2 = 2 };

template <>
struct EnumTraits<MapTheme> {
    static constexpr std::array values{MapTheme::Theme0, MapTheme::Theme1, MapTheme::Theme2};
    static constexpr std::array<const char*, 3> names{"Theme0", "Theme1", "Theme2"};
};
