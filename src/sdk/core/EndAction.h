#pragma once
#include <memory>

#include "sdk/core/IContinuableAction.h"
#include "sdk/core/VAction.h"

// The outermost wrapper of an action (a repeat or a schedule); nothing wraps an end action.
class EndAction : public VAction {
public:
    explicit EndAction(std::shared_ptr<IContinuableAction> base) : BaseAction(std::move(base)) {}
    bool Done() const override { return BaseAction->Done(); }
    void Invoke() override { BaseAction->Invoke(); }
    bool CanInvoke() override { return BaseAction->CanInvoke(); }

    const std::shared_ptr<IContinuableAction> BaseAction;
};
