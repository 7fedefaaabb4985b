#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "SdkTestFixture.h"
#include "devserver/VantorServer.h"

// An SDK process (see SdkTest) whose gateway and warehouse are a local VantorServer.
class AnalyticsTest : public SdkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Points the SDK at the server (again after a Restart, which resets the settings).
    void UseServer();
    // The SDK's start-up as the front end runs it, then loop passes until it has succeeded and what
    // waited for it has run; the sender's queue is then empty.
    void StartSdk();
    // Ends this process the way a phone does: the quit reaches the host (a game stop), then Restart.
    void QuitAndRestart();
    void Stop();
    void Continue();

    // The records the warehouse acknowledged at a path ("/session-log"), oldest first, parsed from the
    // envelopes' "data".
    std::vector<nlohmann::json> Records(const std::string& path) const;
    // The envelopes parked in the store, as stored.
    nlohmann::json Parked() const;

    VantorServer server;
};
