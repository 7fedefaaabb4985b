/*
 * Routes access to the remote configuration service through its ServiceSlot, which is handed
 * ownership on Install, with LocalRemoteConfig as the default.
 */
#include "platform/RemoteConfigService.h"

#include "platform/LocalRemoteConfig.h"
#include "platform/ServiceSlot.h"

RemoteConfigService& RemoteConfigService::Current() { return ServiceSlot<RemoteConfigService>::Get(); }
void RemoteConfigService::Install(std::unique_ptr<RemoteConfigService> service) {
    ServiceSlot<RemoteConfigService>::Install(std::move(service));
}
std::unique_ptr<RemoteConfigService> RemoteConfigService::MakeDefault() { return std::make_unique<LocalRemoteConfig>(); }
