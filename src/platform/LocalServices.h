#pragma once
#include <optional>
#include <string>

#include "platform/AnalyticsService.h"
#include "platform/InstallReferrer.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalConsentService.h"
#include "platform/Result.h"

// The tester's knobs for the local stand-ins of outside services, from <data dir>/services.json:
//   {"ads": {"interstitialFillRate": 1, "rewardedFillRate": 1, "bannerFillRate": 1, "failFirstLoads": 0,
//            "showFailRate": 0, "loadSeconds": 1, "adSeconds": 5, "rewardedRetrySeconds": 5,
//            "revenue": 0.0015 (null: no revenue)},
//    "consent": {"inEea": false, "updateError": "", "formError": ""},
//    "analytics": {"dependencyStatus": "Available"},
//    "network": {"reachable": true | false | null (null: the real check), "probeHost": "1.1.1.1",
//                "probePort": 443, "intervalSeconds": 10},
//    "installReferrer": {"responseCode": 0, "referrer": "", "errorMessage": ""}}
// Every section and member may be left out.
struct LocalServicesConfig {
    LocalAdConfig ads;
    LocalConsentConfig consent;
    DependencyStatus analyticsDependencies = DependencyStatus::Available;
    std::optional<bool> reachable;
    std::string probeHost = "1.1.1.1";
    int probePort = 443;
    double probeIntervalSeconds = 10;
    InstallReferrerAnswer installReferrer;

    static constexpr const char* kFileName = "services.json";

    // The file's text; a member of the wrong type or out of range fails with a message naming it.
    static Result<LocalServicesConfig> Parse(const std::string& text);
};

// Installs the local implementation of every outside service, keeping their files in dataDir. The network
// answer comes from the real check only when realNetworkCheck is set and the file does not fix it
// (scripted and headless runs pass false so they replay the same on any machine). A broken services file
// is reported and the defaults are used.
void InstallLocalServices(const std::string& dataDir, bool realNetworkCheck);
