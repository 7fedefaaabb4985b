#include "AnalyticsTest.h"

#include "sdk/analytics/MessageSender.h"
#include "sdk/analytics/SdkBootstrap.h"
#include "sdk/core/VData.h"
#include "sdk/core/VantorMain.h"
#include "sdk/core/VantorSettings.h"

void AnalyticsTest::SetUp() {
    SdkTest::SetUp();
    ASSERT_TRUE(server.Start());
    UseServer();
}

void AnalyticsTest::TearDown() {
    SdkTest::TearDown();
    server.Stop();
}

void AnalyticsTest::UseServer() {
    VantorSettings settings = VantorSettings::Current();
    settings.gatewayHost = server.url();
    settings.warehouseHost = server.url();
    VantorSettings::Set(settings);
}

void AnalyticsTest::StartSdk() {
    UseServer();
    SdkBootstrap::Start();
    SdkBootstrap::OnFirstSceneLoaded();
    // The start-up takes a step per frame and waits for the gateway exchange on the action loop.
    for (int i = 0; i < 600 && !VantorMain::InitComplete(); ++i) {
        Run(1.0 / 60);
        WaitWorkers();
    }
    ASSERT_TRUE(VantorMain::InitComplete());
    // One more pass runs what waited for the start-up (the day's retention record is queued, the applied
    // gateway answer is announced), and the queue is emptied, so tests start from an empty queue.
    LoopPasses();
    Run(1.0 / 60);  // what those actions handed to the main thread
    MessageSender::Instance()->FlushQueue();
}

void AnalyticsTest::Stop() { engine->ApplicationPause(true); }

void AnalyticsTest::Continue() { engine->ApplicationPause(false); }

void AnalyticsTest::QuitAndRestart() {
    engine->ApplicationQuit();
    Restart();
    UseServer();
}

std::vector<nlohmann::json> AnalyticsTest::Records(const std::string& path) const {
    std::vector<nlohmann::json> out;
    for (const VantorServer::Request& r : server.AcknowledgedRecords())
        if (r.path == path) out.push_back(nlohmann::json::parse(nlohmann::json::parse(r.body).at("data").get<std::string>()));
    return out;
}

nlohmann::json AnalyticsTest::Parked() const {
    auto text = VData::Instance()->GetText(MessageSender::kStoreKey);
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
}
