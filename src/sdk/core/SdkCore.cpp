#include "sdk/core/SdkCore.h"

#include "platform/ComponentRegistry.h"
#include "sdk/core/CorePopupForceUpdate.h"
#include "sdk/core/SdkCoreState.h"
#include "sdk/core/VData.h"
#include "sdk/core/VantorConfigInit.h"
#include "sdk/core/VantorMain.h"
#include "sdk/core/VantorModules.h"
#include "sdk/core/VantorPopupForceUpdate.h"

void RegisterSdkCoreModules() {
    SdkCoreState::Touch();
    VantorModules::Register<VData>("VData");
    VantorModules::Register<VantorConfigInit>("VantorConfigInit");
    ComponentRegistry::Register<VantorMain>();
    ComponentRegistry::Register<CorePopupForceUpdate>();
    ComponentRegistry::Register<VantorPopupForceUpdate>();
    CorePopupForceUpdate::Init();
}
