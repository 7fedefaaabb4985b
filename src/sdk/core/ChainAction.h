#pragma once
#include <memory>

#include "sdk/core/IContinuableAction.h"
#include "sdk/core/VAction.h"

// Wraps a continuable action to add a condition or change where it runs; forwards everything to it.
class ChainAction : public VAction, public IContinuableAction {
public:
    explicit ChainAction(std::shared_ptr<IContinuableAction> base) : BaseAction(std::move(base)) {}
    bool Done() const override { return BaseAction->Done(); }
    void Invoke() override { BaseAction->Invoke(); }
    bool CanInvoke() override { return BaseAction->CanInvoke(); }

    const std::shared_ptr<IContinuableAction> BaseAction;
};
