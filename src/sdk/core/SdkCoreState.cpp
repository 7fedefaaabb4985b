/*
 * Registers one reset function on first use; when that runs, it stops the workers and then clears
 * the core's state piece by piece.
 */
#include "sdk/core/SdkCoreState.h"

#include <atomic>

#include "platform/ProcessReset.h"
#include "sdk/core/CorePopupForceUpdate.h"
#include "sdk/core/HttpClient.h"
#include "sdk/core/PlayerParams.h"
#include "sdk/core/VAction.h"
#include "sdk/core/VDevice.h"
#include "sdk/core/VDeviceInfo.h"
#include "sdk/core/VFile.h"
#include "sdk/core/VWorkerPool.h"
#include "sdk/core/VantorConfig.h"
#include "sdk/core/VantorMain.h"
#include "sdk/core/VantorModules.h"
#include "sdk/core/VantorSettings.h"

void SdkCoreState::Touch() {
    static std::atomic<bool> registered{false};
    // The exchange lets one of several racing callers register. Reset leaves the flag set, so the
    // hook is registered once per process.
    if (!registered.exchange(true)) ProcessReset::Register(&Reset);
}

void SdkCoreState::Reset() {
    // Work in hand finishes first, so nothing below is used while it is forgotten.
    VWorkerPool::Shared().Shutdown();
    HttpClient::Shared().ResumeRequests();
    // A repeating action queues itself again after its run, so the queue is cleared only once the
    // workers have stopped.
    VAction::ActionQueue().Clear();
    VantorMain::ResetState();
    CorePopupForceUpdate::ResetState();
    VantorModules::Clear();
    VantorConfig::ResetState();
    PlayerParams::ResetState();
    VDeviceInfo::ResetState();
    VDevice::ResetState();
    VFile::ResetState();
    VantorSettings::ResetState();
}
