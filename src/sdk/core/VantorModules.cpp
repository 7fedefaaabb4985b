/*
 * Holds one process-wide list of module entries behind a mutex. Add appends in call order, and
 * Essentials and Inits return filtered copies in that order, so callers can run the factories
 * without holding the lock.
 */
#include "sdk/core/VantorModules.h"

#include <mutex>

#include "sdk/core/SdkCoreState.h"

namespace {
std::mutex& ModulesMutex() {
    static std::mutex m;
    return m;
}
// Callers must hold ModulesMutex while they use the returned reference.
std::vector<VantorModules::Entry>& Entries() {
    static std::vector<VantorModules::Entry> entries;
    return entries;
}
}  // namespace

void VantorModules::Add(Entry entry) {
    SdkCoreState::Touch();
    std::lock_guard guard(ModulesMutex());
    // The search and the append share one lock, so two threads adding the same name cannot both
    // pass the check.
    for (const Entry& e : Entries())
        if (e.typeName == entry.typeName) return;
    Entries().push_back(std::move(entry));
}

std::vector<VantorModules::Entry> VantorModules::Essentials() {
    std::lock_guard guard(ModulesMutex());
    std::vector<Entry> out;
    for (const Entry& e : Entries())
        if (e.essential) out.push_back(e);
    return out;
}

std::vector<VantorModules::Entry> VantorModules::Inits() {
    std::lock_guard guard(ModulesMutex());
    std::vector<Entry> out;
    for (const Entry& e : Entries())
        if (e.init) out.push_back(e);
    return out;
}

void VantorModules::Clear() {
    std::lock_guard guard(ModulesMutex());
    Entries().clear();
}
