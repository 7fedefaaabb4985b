/*
 * Makes the service components known to the component registry in a single call.
 */
#include "services/ServicesComponents.h"

#include "platform/ComponentRegistry.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/CheatGame.h"
#include "services/MediationAds.h"
#include "services/MobileNotificationManager.h"
#include "services/NetworkManager.h"
#include "services/VantorChecking.h"
#include "services/VantorEngineHost.h"

void RegisterServicesComponents() {
    ComponentRegistry::Register<AdsManager>();
    ComponentRegistry::Register<MediationAds>();
    ComponentRegistry::Register<AnalyticsManager>();
    ComponentRegistry::Register<MobileNotificationManager>();
    ComponentRegistry::Register<NetworkManager>();
    ComponentRegistry::Register<CheatGame>();
    ComponentRegistry::Register<VantorChecking>();
    // The host registers its own two types, so a component added to the SDK host's side belongs in
    // that method and not in the list above.
    VantorEngineHost::RegisterComponents();
}
