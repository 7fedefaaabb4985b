/*
 * Reaches the current attribution service through a slot kept per service type; Install passes
 * ownership to the slot, and MakeDefault builds the local implementation.
 */
#include "platform/AttributionService.h"

#include "platform/LocalAttribution.h"
#include "platform/ServiceSlot.h"

AttributionService& AttributionService::Current() { return ServiceSlot<AttributionService>::Get(); }
void AttributionService::Install(std::unique_ptr<AttributionService> service) {
    ServiceSlot<AttributionService>::Install(std::move(service));
}
std::unique_ptr<AttributionService> AttributionService::MakeDefault() { return std::make_unique<LocalAttribution>(); }
