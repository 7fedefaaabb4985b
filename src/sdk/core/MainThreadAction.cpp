/*
 * Runs the callback directly when already on the main thread; otherwise parks it as an OnUpdate
 * handler that removes itself after one run.
 */
#include "sdk/core/MainThreadAction.h"

#include <atomic>
#include <memory>

#include "sdk/core/UnitAction.h"
#include "sdk/core/VantorMain.h"

MainThreadAction::MainThreadAction(std::function<void()> callback)
    : ChainAction(std::make_shared<UnitAction>(std::move(callback))) {}

void MainThreadAction::Invoke() {
    if (VantorMain::IsMainThread()) {
        BaseAction->Invoke();
        return;
    }
    struct Pending {
        std::atomic<bool> ran{false};
        std::atomic<uint64_t> id{0};
    };
    auto pending = std::make_shared<Pending>();
    auto base = BaseAction;
    const uint64_t id = VantorMain::OnUpdate.Add([pending, base] {
        // A later frame may reach the handler before it is removed; the exchange lets only the
        // first pass run the callback.
        if (pending->ran.exchange(true)) return;
        base->Invoke();
        // While the id is still 0 the handler cannot remove itself, and the invoking thread does
        // it after storing the id.
        if (uint64_t own = pending->id.load()) VantorMain::OnUpdate.Remove(own);
    });
    pending->id = id;
    // It may have run before its id was known here.
    if (pending->ran) VantorMain::OnUpdate.Remove(id);
}
