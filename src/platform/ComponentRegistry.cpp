/*
 * Keeps one process-wide table from type name to factory function, which Create looks up and
 * calls.
 */
#include "platform/ComponentRegistry.h"

#include <map>

namespace {
// Built on the first call, so registration finds it ready however early it runs. With std::less<>,
// a string_view is looked up without first making a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void ComponentRegistry::Add(std::string_view typeName, Factory factory) {
    Factories().try_emplace(std::string(typeName), factory);
}

bool ComponentRegistry::Has(std::string_view typeName) { return Factories().contains(typeName); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    auto& f = Factories();
    auto it = f.find(typeName);
    return it == f.end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}
