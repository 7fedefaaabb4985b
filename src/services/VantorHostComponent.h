#pragma once
#include "platform/Engine.h"

// The SDK host's place in the scene: every frame it ticks the SDK with the engine's game and real time,
// and it passes focus, pause and quit on to it.
class VantorHostComponent : public Behaviour {
public:
    COMPONENT_TYPE(VantorHostComponent)

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};
