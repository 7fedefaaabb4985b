#pragma once
#include <cstdint>

#include "platform/Object.h"

// Box2D user data holds the owning component's handle (generation in the high half, index in the low
// half), never a pointer, so a body, fixture or joint outliving its component reads as nobody's.
inline uint64_t PackHandle(const Object& o) {
    return (static_cast<uint64_t>(o.HandleGeneration()) << 32) | o.HandleIndex();
}
template <class T>
T* UnpackHandle(uint64_t packed) {
    return static_cast<T*>(Object::Resolve(static_cast<uint32_t>(packed), static_cast<uint32_t>(packed >> 32)));
}
