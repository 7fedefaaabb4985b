#pragma once

class Input;

// A service the engine drives at a fixed place of the frame (physics, interface pointer events).
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Step 3: one physics step of dt seconds, then the contact and trigger calls of that step.
    virtual void FixedStep(float dt) {}
    // Step 4: interface pointer events caused by this frame's pointer state.
    virtual void PointerEvents(const Input& input) {}
    // Between tests: forget everything.
    virtual void Reset() {}
};
