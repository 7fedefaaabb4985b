#pragma once
#include <array>

#include "core/KEnum.h"

// The five powerups, in the order of their stored counters and of the reward types that grant them.
enum class TypeOfPowerup : int { StrengthPotion = 0, TNT = 1, ChillingCloud = 2, EarthQuake = 3, Rain = 4 };

template <>
struct EnumTraits<TypeOfPowerup> {
    static constexpr std::array values{TypeOfPowerup::StrengthPotion, TypeOfPowerup::TNT,
                                       TypeOfPowerup::ChillingCloud, TypeOfPowerup::EarthQuake,
                                       TypeOfPowerup::Rain};
    static constexpr std::array<const char*, 5> names{"StrengthPotion", "TNT", "ChillingCloud", "EarthQuake",
                                                      "Rain"};
};
