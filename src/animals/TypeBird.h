#pragma once
#include <array>

#include "core/KEnum.h"

// The animal kinds. Value names are part of resource paths ("Character/Rabbit") and stored keys
// ("SEEN_TYPE_BIRD" + "Rabbit"), so they keep their own spelling.
enum class TypeBird : int {
    Monkey = 0,
    Hog = 1,
    Rabbit = 2,
    Boom = 3,
    Bigboi = 4,
    Gorillaaa = 5,
    Slothhh = 6,
    Panda = 7,
    Pandaver2 = 8,
};

template <>
struct EnumTraits<TypeBird> {
    static constexpr std::array values{TypeBird::Monkey, TypeBird::Hog,       TypeBird::Rabbit,
                                       TypeBird::Boom,   TypeBird::Bigboi,    TypeBird::Gorillaaa,
                                       TypeBird::Slothhh, TypeBird::Panda,    TypeBird::Pandaver2};
    static constexpr std::array<const char*, 9> names{"Monkey", "Hog",     "Rabbit", "Boom",     "Bigboi",
                                                      "Gorillaaa", "Slothhh", "Panda", "Pandaver2"};
};
