#pragma once
#include <functional>

#include "world/TriggerBird.h"

// The animal trigger of a cloud: runs the action its cloud gives it.
class TriggerBirdInCloud final : public TriggerBird {
public:
    COMPONENT_TYPE(TriggerBirdInCloud)
    std::function<void()> onBirdEnter;

    void OnAnimalEnter() override {
        if (onBirdEnter) onBirdEnter();
    }
};
