/*
 * Puts the reset hook in place first, then registers the store ahead of the configuration module
 * and sets up the forced-update check.
 */
#include "sdk/core/SdkCore.h"

#include "sdk/core/CorePopupForceUpdate.h"
#include "sdk/core/SdkCoreState.h"
#include "sdk/core/VData.h"
#include "sdk/core/VantorConfigInit.h"
#include "sdk/core/VantorModules.h"

void RegisterSdkCoreModules() {
    SdkCoreState::Touch();
    VantorModules::Register<VData>("VData");
    VantorModules::Register<VantorConfigInit>("VantorConfigInit");
    CorePopupForceUpdate::Init();
}
