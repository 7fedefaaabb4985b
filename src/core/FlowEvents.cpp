/*
 * Creates the shared event channels on first use; a process reset drops them along with their
 * subscriptions.
 */
#include "core/FlowEvents.h"

#include <memory>

#include "platform/ProcessReset.h"

namespace {
std::unique_ptr<FlowEvents> flowEvents;

void ResetFlowEvents() {
    flowEvents.reset();
}
}  // namespace

FlowEvents& FlowEvents::Get() {
    if (!flowEvents) {
        flowEvents = std::make_unique<FlowEvents>();
        ProcessReset::Register(ResetFlowEvents);
    }
    return *flowEvents;
}
