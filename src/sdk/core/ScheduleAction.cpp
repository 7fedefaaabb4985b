/*
 * Sets the next due time and queues itself again before the wrapped action runs.
 */
#include "sdk/core/ScheduleAction.h"

#include "sdk/core/VTime.h"

void ScheduleAction::Invoke() {
    if (cancel) return;
    invokableTime = VTime::CurrentTimeMillis() + timeSpanMs.load();
    Schedule();
    BaseAction->Invoke();
}
