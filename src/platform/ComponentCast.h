#pragma once
#include <cstdint>
#include <typeinfo>

// dynamic_cast<T*>, remembering per dynamic type whether it converts at all. A cast that fails compares
// the type names of a whole class hierarchy one by one, and the component searches ask nearly every
// component for a type it is not (a piece that is hit asks every component of its hitter): a frame of a
// big map spent a quarter of its time there. A small table per target type, indexed by the dynamic
// type's address and checked against it, answers the failures without a cast; a slot two types share is
// simply asked again.
template <class T, class From>
T* CastComponent(From* from) {
    if (!from) return nullptr;
    struct Slot {
        const std::type_info* type = nullptr;
        bool converts = false;
    };
    static thread_local Slot slots[32];
    const std::type_info* type = &typeid(*from);
    Slot& slot = slots[(reinterpret_cast<uintptr_t>(type) >> 3) % 32];
    if (slot.type == type) return slot.converts ? dynamic_cast<T*>(from) : nullptr;
    T* to = dynamic_cast<T*>(from);
    slot = {type, to != nullptr};
    return to;
}
