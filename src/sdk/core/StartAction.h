#pragma once
#include "sdk/core/IContinuableAction.h"
#include "sdk/core/VAction.h"

// An action that does work of its own; it may always run and records its own failure.
class StartAction : public VAction, public IContinuableAction {
public:
    bool CanInvoke() override { return true; }
};
