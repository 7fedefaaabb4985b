/*
 * Creates the event bus on first use and registers a reset that drops it, so a later Get starts
 * with no subscribers.
 */
#include "core/GameEvents.h"

#include <memory>

#include "platform/ProcessReset.h"

namespace {
std::unique_ptr<GameEvents> events;

void ResetEvents() {
    events.reset();
}
}  // namespace

GameEvents& GameEvents::Get() {
    if (!events) {
        events = std::make_unique<GameEvents>();
        ProcessReset::Register(ResetEvents);
    }
    return *events;
}
