#include "sdk/core/VantorConfigInit.h"

#include <memory>

#include "sdk/core/UnitAction.h"
#include "sdk/core/VDeviceInfo.h"
#include "sdk/core/VantorConfig.h"

VRoutine VantorConfigInit::Init() {
    // The device description reads the platform, which wants the main thread: fill it here, before the
    // request is built on a worker.
    VDeviceInfo::GameId();
    VantorConfig::InitConfig();
    auto exchange = std::make_shared<UnitAction>(&UpdateFromWeb);
    exchange->Schedule();
    while (!exchange->Done()) co_yield nullptr;
}

void VantorConfigInit::UpdateFromWeb() { VantorConfig::UpdateFromWeb(); }
