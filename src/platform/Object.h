#pragma once
#include <cstdint>
#include <vector>

// Base of every scene object and component: owns a slot in the process-wide handle table so that
// weak handles (Ref<T>) can tell whether it still exists.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t HandleIndex() const { return handleIndex_; }
    uint32_t HandleGeneration() const { return handleGeneration_; }

    // Marked for destruction at the end of this frame (or being torn down now): loops, routines, tweens and
    // channels treat it as gone already.
    virtual bool IsDestroying() const { return false; }

    // Looks up a live object by handle; null once it is gone.
    static Object* Resolve(uint32_t index, uint32_t generation);
    // Same, but also null while it waits for destruction.
    static Object* ResolveLive(uint32_t index, uint32_t generation) {
        Object* o = Resolve(index, generation);
        return o && !o->IsDestroying() ? o : nullptr;
    }

private:
    uint32_t handleIndex_;
    uint32_t handleGeneration_;
};
