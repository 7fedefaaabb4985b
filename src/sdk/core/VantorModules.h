#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "sdk/core/IVEssential.h"
#include "sdk/core/IVInit.h"

// The SDK's modules in the order start-up finds them: each layer's registration function appends its
// modules (RegisterSdkCoreModules, then the analytics half). Essentials are created in this order,
// then the init modules are created and their routines run in this order.
class VantorModules {
public:
    using Factory = std::function<std::shared_ptr<IVMainInit>()>;
    struct Entry {
        std::string typeName;
        bool essential = false;
        bool init = false;
        Factory create;
    };

    template <class T>
    static void Register(std::string typeName) {
        static_assert(std::is_base_of_v<IVMainInit, T> && std::is_default_constructible_v<T>);
        Add(Entry{std::move(typeName), std::is_base_of_v<IVEssential, T>, std::is_base_of_v<IVInit, T>,
                  [] { return std::shared_ptr<IVMainInit>(std::make_shared<T>()); }});
    }
    // A second entry with the same type name is ignored (start-up code may run twice in tests).
    static void Add(Entry entry);
    static std::vector<Entry> Essentials();
    static std::vector<Entry> Inits();
    static void Clear();
};
