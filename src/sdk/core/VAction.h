#pragma once
#include <memory>

#include "sdk/core/IVAction.h"
#include "sdk/core/VQueue.h"

// Base of every scheduled SDK action. Actions live in shared pointers (make them with
// std::make_shared): the queue keeps them alive, and a repeating action puts itself back.
class VAction : public virtual IVAction, public std::enable_shared_from_this<VAction> {
public:
    // The one process-wide queue the action loop drains.
    static VQueue<std::shared_ptr<VAction>>& ActionQueue();

    // Puts this action at the end of the queue; safe from any thread.
    void Schedule();

    // Starts the loop on the SDK host (once). Its first pass runs at once; then once a second of real
    // time it takes every queued action, hands those that may run to the worker pool and puts the others
    // back in order. Ends for good when the application quits.
    static void InitVAction();
    // One pass of the loop (the loop calls it; tests may too).
    static void CheckQueue();
};
