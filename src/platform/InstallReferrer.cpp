/*
 * Forwards access to the current service to a ServiceSlot, which is handed ownership on Install;
 * the default service is a FixedInstallReferrer.
 */
#include "platform/InstallReferrer.h"

#include "platform/ServiceSlot.h"

InstallReferrerService& InstallReferrerService::Current() { return ServiceSlot<InstallReferrerService>::Get(); }
void InstallReferrerService::Install(std::unique_ptr<InstallReferrerService> service) {
    ServiceSlot<InstallReferrerService>::Install(std::move(service));
}
std::unique_ptr<InstallReferrerService> InstallReferrerService::MakeDefault() {
    return std::make_unique<FixedInstallReferrer>();
}
