/*
 * Routes access to the current consent service through its ServiceSlot, and makes a
 * LocalConsentService as the default one.
 */
#include "platform/ConsentService.h"

#include "platform/LocalConsentService.h"
#include "platform/ServiceSlot.h"

ConsentService& ConsentService::Current() { return ServiceSlot<ConsentService>::Get(); }
void ConsentService::Install(std::unique_ptr<ConsentService> service) {
    ServiceSlot<ConsentService>::Install(std::move(service));
}
std::unique_ptr<ConsentService> ConsentService::MakeDefault() { return std::make_unique<LocalConsentService>(); }
