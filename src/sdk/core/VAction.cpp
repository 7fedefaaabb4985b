#include "sdk/core/VAction.h"

#include <exception>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "sdk/core/SdkCoreState.h"
#include "sdk/core/VWorkerPool.h"
#include "sdk/core/VantorMain.h"

namespace {
RoutineHandle& LoopHandle() {
    static RoutineHandle handle;
    return handle;
}
}  // namespace

VQueue<std::shared_ptr<VAction>>& VAction::ActionQueue() {
    static VQueue<std::shared_ptr<VAction>> queue;
    SdkCoreState::Touch();
    return queue;
}

void VAction::Schedule() { ActionQueue().Enqueue(shared_from_this()); }

void VAction::CheckQueue() {
    for (std::shared_ptr<VAction>& action : ActionQueue().Clear()) {
        bool ready = false;
        try {
            ready = action->CanInvoke();
        } catch (const std::exception& e) {
            // A broken check must not stop the loop for every other action: this one is dropped.
            Log::Error(std::string("SDK action dropped, its check failed: ") + e.what());
            continue;
        } catch (...) {
            Log::Error("SDK action dropped, its check failed");
            continue;
        }
        if (ready)
            VWorkerPool::Shared().Post([action] { action->Invoke(); });
        else
            ActionQueue().Enqueue(std::move(action));
    }
}

Routine VAction::CheckLoop() {
    while (VantorMain::ApplicationRunning()) {
        CheckQueue();
        // Real time: the game clock stops while the game sets the time scale to 0.
        co_await WaitForSecondsRealtime{1.0};
    }
}

void VAction::InitVAction() {
    if (LoopHandle().running()) return;
    LoopHandle() = StartRoutine(VantorMain::Instance(), CheckLoop());
}

void VAction::ResetState() { LoopHandle() = RoutineHandle(); }
