/*
 * Wraps a callback or an existing action; CanInvoke tests start-up first, so the wrapped action is
 * not asked before that has completed.
 */
#include "sdk/core/WaitInit.h"

#include "sdk/core/UnitAction.h"
#include "sdk/core/VantorMain.h"

WaitInit::WaitInit(std::function<void()> callback) : ChainAction(std::make_shared<UnitAction>(std::move(callback))) {}

WaitInit::WaitInit(std::shared_ptr<IContinuableAction> action) : ChainAction(std::move(action)) {}

bool WaitInit::CanInvoke() { return VantorMain::InitComplete() && BaseAction->CanInvoke(); }
