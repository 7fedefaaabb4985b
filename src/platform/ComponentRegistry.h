#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

// Component types by name, for templates and clones. Types are registered by explicit calls at start-up
// (RegisterPlatformComponents and the game's own list); static initialisers would be dropped by the linker.
class ComponentRegistry {
public:
    using Factory = std::unique_ptr<Component> (*)();

    template <class T>
    static void Register() {
        static_assert(std::is_base_of_v<Component, T>);
        Add(T::kTypeName, [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    // Registering the same name again keeps the first factory (start-up code may run twice in tests).
    static void Add(std::string_view typeName, Factory factory);
    static bool Has(std::string_view typeName);
    // Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static std::vector<std::string> Names();
};
