#pragma once
#include "sdk/core/RepeatAction.h"

// Like RepeatAction, but timed from the start of each run: it puts itself back before running, so a
// run longer than a loop pass plus the period can overlap the next one.
class ScheduleAction : public RepeatAction {
public:
    using RepeatAction::RepeatAction;
    void Invoke() override;
};
