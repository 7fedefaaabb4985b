#include "sdk/core/VAction.h"

#include <exception>
#include <string>

#include "platform/Log.h"
#include "sdk/core/SdkCoreState.h"
#include "sdk/core/VDefaultHost.h"
#include "sdk/core/VWorkerPool.h"
#include "sdk/core/VantorMain.h"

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

void VAction::InitVAction() {
    VantorMain& host = VantorMain::Instance();
    if (!VantorMain::HasInstance()) VantorMain::SetHost(std::make_shared<VDefaultHost>(""));
    // Real time: the game clock stops while the game sets the time scale to 0.
    if (!host.LoopRunning() && VantorMain::ApplicationRunning()) host.StartLoop([] { CheckQueue(); });
}
