#pragma once
#include <array>
#include <string_view>

#include "platform/Random.h"

// What an enumeration tells about itself; each game enum specialises it beside its definition:
//   template <> struct EnumTraits<TypeBird> {
//       static constexpr std::array values{TypeBird::Monkey, ...};
//       static constexpr std::array<const char*, 9> names{"Monkey", ...};
//   };
template <class E>
struct EnumTraits;

// Random values and value names of enumerations that provide EnumTraits.
class KEnum {
public:
    // One of E's values, uniformly at random from the engine's random source.
    template <class E>
    static E RandomValue() {
        const auto& values = EnumTraits<E>::values;
        return values[static_cast<size_t>(Random::Range(0, static_cast<int>(values.size())))];
    }
    // The value's name as stored keys and resource paths spell it; "" for a value E does not list.
    template <class E>
    static const char* Name(E value) {
        const auto& values = EnumTraits<E>::values;
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i] == value) return EnumTraits<E>::names[i];
        return "";
    }
    // False, leaving out unchanged, for an unknown name.
    template <class E>
    static bool Parse(std::string_view name, E& out) {
        const auto& names = EnumTraits<E>::names;
        for (size_t i = 0; i < names.size(); ++i)
            if (name == names[i]) {
                out = EnumTraits<E>::values[i];
                return true;
            }
        return false;
    }
};
