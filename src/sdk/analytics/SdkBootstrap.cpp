#include "sdk/analytics/SdkBootstrap.h"

#include "platform/Log.h"
#include "sdk/analytics/MessageSender.h"
#include "sdk/analytics/SdkAnalytics.h"
#include "sdk/core/HttpClient.h"
#include "sdk/core/SdkCore.h"
#include "sdk/core/VData.h"
#include "sdk/core/VAction.h"
#include "sdk/core/VWorkerPool.h"
#include "sdk/core/VantorMain.h"
#include "sdk/core/VantorSettings.h"

void SdkBootstrap::Start(const std::string& settingsFile) {
    if (!settingsFile.empty()) {
        Result<VantorSettings> settings = VantorSettings::LoadFile(settingsFile);
        if (settings)
            VantorSettings::Set(*settings);
        else
            Log::Error("SDK settings not applied, built-in ones kept: " + settings.error());
    }
    RegisterSdkCoreModules();
    RegisterSdkAnalyticsModules();
    VantorMain::Init();
    MessageSender::Instance();
}

void SdkBootstrap::OnFirstSceneLoaded() { VAction::InitVAction(); }

void SdkBootstrap::Shutdown() {
    VWorkerPool& pool = VWorkerPool::Shared();
    if (!pool.WaitIdleFor(kQuitWait)) {
        Log::Warning("SDK quit: network requests still waiting after " + std::to_string(kQuitWait.count()) +
                     " ms are cancelled; records not acknowledged stay parked for the next run");
        HttpClient::Shared().CancelAll();
    }
    pool.Shutdown();
    // A pass that was cancelled put its record back after the quit had written the store.
    VData::Instance()->SaveData();
}
