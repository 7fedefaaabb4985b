#pragma once
#include <functional>

#include "sdk/core/ChainAction.h"

// Runs a callback on the main thread: at once when invoked there, otherwise on the next frame of the
// SDK host (through OnUpdate), exactly once.
class MainThreadAction : public ChainAction {
public:
    explicit MainThreadAction(std::function<void()> callback);
    void Invoke() override;
};
