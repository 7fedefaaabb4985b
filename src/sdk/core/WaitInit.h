#pragma once
#include <functional>
#include <memory>

#include "sdk/core/ChainAction.h"

// An action that may run only after the SDK start-up has succeeded; scheduled earlier, it waits in
// the action queue.
class WaitInit : public ChainAction {
public:
    explicit WaitInit(std::function<void()> callback);
    explicit WaitInit(std::shared_ptr<IContinuableAction> action);
    bool CanInvoke() override;
};
