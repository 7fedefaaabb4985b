/*
 * Holds a wrapped action back until invokableTime, and queues itself again after each run.
 */
#include "sdk/core/RepeatAction.h"

#include "sdk/core/UnitAction.h"
#include "sdk/core/VTime.h"

// The due time starts at the present, so the first run does not wait a period.
RepeatAction::RepeatAction(std::shared_ptr<IContinuableAction> base, std::chrono::milliseconds period)
    : EndAction(std::move(base)), invokableTime(VTime::CurrentTimeMillis()), timeSpanMs(period.count()) {}

RepeatAction::RepeatAction(std::function<void()> callback, std::chrono::milliseconds period)
    : RepeatAction(std::make_shared<UnitAction>(std::move(callback)), period) {}

bool RepeatAction::CanInvoke() {
    if (VTime::CurrentTimeMillis() < invokableTime.load()) return false;
    return BaseAction->CanInvoke();
}

void RepeatAction::Invoke() {
    if (cancel) return;
    BaseAction->Invoke();
    // The clock is read after the action returns: with a 1000 ms period, a run from 5000 to 5300
    // is next due at 6300.
    invokableTime = VTime::CurrentTimeMillis() + timeSpanMs.load();
    Schedule();
}
