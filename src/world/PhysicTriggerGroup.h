#pragma once
#include <array>

#include "core/KEnum.h"

// The material group of a structure piece. The first three are the breakable materials, each with its
// own sounds, debris and animal impact scale; the others have none of these.
enum class PhysicTriggerGroup : int { Wood = 0, Stone = 1, Glass = 2, Group3 = 3, Group4 = 4, Group5 = 5 };

template <>
struct EnumTraits<PhysicTriggerGroup> {
    static constexpr std::array values{PhysicTriggerGroup::Wood,   PhysicTriggerGroup::Stone,
                                       PhysicTriggerGroup::Glass,  PhysicTriggerGroup::Group3,
                                       PhysicTriggerGroup::Group4, PhysicTriggerGroup::Group5};
    static constexpr std::array<const char*, 6> names{"Wood", "Stone", "Glass", "Group3", "Group4", "Group5"};
};

// Wood, Stone and Glass.
constexpr bool IsBreakableMaterial(PhysicTriggerGroup group) {
    return static_cast<int>(group) >= 0 && static_cast<int>(group) <= 2;
}
