#pragma once
#include <array>

#include "core/KEnum.h"

// The background theme of a map: its backdrop ("BG/Theme" + number) and its ground ("BG/Ground " + number).
enum class MapTheme : int { Theme0 = 0, Theme1 = 1, Theme2 = 2, Theme3 = 3, Theme4 = 4, Theme5 = 5 };

template <>
struct EnumTraits<MapTheme> {
    static constexpr std::array values{MapTheme::Theme0, MapTheme::Theme1, MapTheme::Theme2,
                                       MapTheme::Theme3, MapTheme::Theme4, MapTheme::Theme5};
    static constexpr std::array<const char*, 6> names{"Theme0", "Theme1", "Theme2", "Theme3", "Theme4", "Theme5"};
};
