/*
 * Checks how the ad adapter turns network events into loads, shows, attribution and analytics,
 * with a fake network in place of the real one. A test pushes an event or calls the adapter, then
 * compares what the fakes have recorded. Those records grow through a test, so several checks
 * clear them first or compare counts before and after. The first fixture starts both managers in
 * SetUp; the revenue test starts them in its body, because analytics has to be made unavailable
 * beforehand.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "core/GameManager.h"
#include "platform/Time.h"
#include "services/AnalyticsManager.h"
#include "services/MediationAds.h"

namespace {

class Mediation : public ServicesFixture {
protected:
    // The frame lets the adapter start, so every test here begins with one interstitial load and
    // one banner load already recorded.
    void SetUp() override {
        AnalyticsManager::Instance();
        adapter = MediationAds::Instance();
        Frames(1);
    }
    // Game seconds from a failed load to the reload it causes.
    double WaitBeforeReload(const std::string& load, AdEventKind failure) {
        // Taken before the failure is pushed, so that any later rise in the count is the reload.
        const int before = fakes.ads->Count(load);
        fakes.ads->Push(failure);
        const double from = Time::time();
        // Gives up after 4200 frames, which is 70 seconds at sixty frames a second and so longer
        // than the longest expected wait of 64.
        for (int frame = 0; frame < 70 * 60 && fakes.ads->Count(load) == before; ++frame) Frames(1);
        // -1 means no reload came; it lies far from every expected wait, so the caller's
        // comparison fails.
        return fakes.ads->Count(load) > before ? Time::time() - from : -1;
    }

    MediationAds* adapter = nullptr;
};

TEST_F(Mediation, StartsTheNetworkOnceConsentIsKnown) {
    // The whole list is compared, so order counts too: consent is set before Init, and both loads
    // come after it.
    EXPECT_EQ(fakes.ads->calls,
              (std::vector<std::string>{"InitAdQuality 1f3a9c2e7", "ValidateIntegration", "SetConsent true",
                                        "ShouldTrackNetworkState true", "SetMetaData is_child_directed=false",
                                        "Init 1f3a9c2e7", "LoadInterstitial", "LoadBanner"}));
}

TEST_F(Mediation, FailedLoadsWaitLongerEachTimeUpToAMinuteAndAQuarter) {
    const struct {
        const char* load;
        AdEventKind failure, success;
        // The wait doubles from 2 seconds and stops at 64: the sixth failure gives 64, and the
        // seventh stays there instead of reaching 128.
        std::vector<double> waits;  // after each consecutive failure; then one after a success
    } kinds[] = {
        {"LoadInterstitial", AdEventKind::InterstitialLoadFailed, AdEventKind::InterstitialReady,
         {2, 4, 8, 16, 32, 64, 64, 64}},
        {"LoadBanner", AdEventKind::BannerLoadFailed, AdEventKind::BannerLoaded, {2, 4, 8, 16, 32, 64, 64}},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.load);
        // No success comes between these failures, so each wait builds on the one before. The
        // tolerance leaves room for time moving in whole frames.
        for (double expected : kind.waits) EXPECT_NEAR(WaitBeforeReload(kind.load, kind.failure), expected, 0.05);
        fakes.ads->Push(kind.success);
        EXPECT_NEAR(WaitBeforeReload(kind.load, kind.failure), 2, 0.05);
    }
    // The success cleared the count and the one failure after it made it 1. The interstitial count
    // is still 1 after all the banner failures, so the two are kept apart.
    EXPECT_EQ(adapter->interstitialRetryAttempt, 1);
    EXPECT_EQ(adapter->bannerRetryAttempt, 1);
}

TEST_F(Mediation, ANewLoadCancelsThePendingReload) {
    const int loads = fakes.ads->Count("LoadInterstitial");
    fakes.ads->Push(AdEventKind::InterstitialLoadFailed);
    // Stays inside the 2 second wait of a first failure, so the reload is still pending when the
    // close event arrives.
    Seconds(1);
    fakes.ads->Push(AdEventKind::InterstitialClosed);  // reloads at once
    EXPECT_EQ(fakes.ads->Count("LoadInterstitial"), loads + 1);
    // Now 4 seconds after the failure, past the moment the pending reload was due; a second load
    // here would mean it was not cancelled.
    Seconds(3);
    EXPECT_EQ(fakes.ads->Count("LoadInterstitial"), loads + 1);
}

TEST_F(Mediation, NetworkEventsReachAttributionAndReloads) {
    const struct {
        AdEventKind kind;
        bool available;
        const char* attribution;  // null: none
        // How many loads this one event adds, not a running total.
        int interstitialLoads;
    } cases[] = {
        {AdEventKind::RewardedAvailabilityChanged, true, "af_rewarded_api_called", 0},
        {AdEventKind::RewardedAvailabilityChanged, false, nullptr, 0},
        {AdEventKind::RewardedOpened, false, "af_rewarded_ad_displayed", 0},
        {AdEventKind::RewardedClosed, false, nullptr, 0},
        {AdEventKind::InterstitialReady, false, "af_inters_api_called", 0},
        {AdEventKind::InterstitialShowSucceeded, false, "af_inters_displayed", 0},
        {AdEventKind::InterstitialShowFailed, false, nullptr, 1},
        {AdEventKind::InterstitialClosed, false, nullptr, 1},
        {AdEventKind::InterstitialClicked, false, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        fakes.attribution->events.clear();
        // Earlier rows have already caused loads, so only the difference belongs to this event.
        const int loads = fakes.ads->Count("LoadInterstitial");
        fakes.ads->Push(c.kind, c.available);
        EXPECT_EQ(fakes.attribution->events,
                  c.attribution ? std::vector<std::string>{c.attribution} : std::vector<std::string>{});
        EXPECT_EQ(fakes.ads->Count("LoadInterstitial") - loads, c.interstitialLoads);
    }
}

TEST_F(Mediation, InterstitialShownOnlyWhenReadyAndAlwaysReported) {
    GameManager::Instance()->SetMapNormal(7);  // no map loaded: the current map reads the progress
    const struct {
        bool ready;
        // The level is padded to three digits, so map 7 is reported as 007.
        const char* event;
        int shows;
    } cases[] = {{true, "Ads_Inter_Success Level=007", 1}, {false, "Ads_Inter_Fail Level=007", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        fakes.analytics->events.clear();
        const int shows = fakes.ads->Count("ShowInterstitial");
        const int loads = fakes.ads->Count("LoadInterstitial");
        fakes.ads->interstitialReady = c.ready;
        adapter->ShowInterstitial();
        EXPECT_EQ(fakes.analytics->events, std::vector<std::string>{c.event});
        EXPECT_EQ(fakes.ads->Count("ShowInterstitial") - shows, c.shows);
        EXPECT_EQ(fakes.ads->Count("LoadInterstitial"), loads);  // a missing one is not reloaded here
    }
}

TEST_F(Mediation, RewardedWithoutAVideoShowsAndRunsNothing) {
    int ran = 0;
    // This callback has to be dropped, not kept for later: the reward below must bring the count
    // to 1, and a kept one would make it 2.
    adapter->ShowRewarded([&ran] { ++ran; });
    EXPECT_EQ(fakes.ads->Count("ShowRewardedVideo"), 0);
    EXPECT_EQ(ran, 0);
    fakes.ads->rewardedAvailable = true;
    adapter->ShowRewarded([&ran] { ++ran; });
    fakes.ads->Push(AdEventKind::RewardedRewarded);
    EXPECT_EQ(fakes.ads->Count("ShowRewardedVideo"), 1);
    EXPECT_EQ(ran, 1);
}

TEST_F(Mediation, PauseIsForwarded) {
    engine.ApplicationPause(true);
    engine.ApplicationPause(false);
    EXPECT_EQ(fakes.ads->Count("OnApplicationPause true"), 1);
    EXPECT_EQ(fakes.ads->Count("OnApplicationPause false"), 1);
}

// Revenue goes out even while analytics is not ready; an impression without revenue sends nothing.
class Revenue : public ServicesFixture {};

TEST_F(Revenue, EachPricedImpressionIsReported) {
    // Has to be set before the manager is created and runs its first frame, or analytics would
    // start as ready.
    fakes.analytics->dependencies = DependencyStatus::UnavailableMissing;
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    MediationAds::Instance();
    Frames(1);
    ASSERT_FALSE(analytics->analyticsReady);
    // Three impressions: one with a price, one with data but no price, and one with no data. Only
    // the first may leave a line.
    fakes.ads->events.Push(AdEvent{AdEventKind::ImpressionSucceeded, false, {}, ImpressionData{"net", "unit", "inst", 0.0125}});
    fakes.ads->events.Push(AdEvent{AdEventKind::ImpressionSucceeded, false, {}, ImpressionData{"net", "unit", "inst", {}}});
    fakes.ads->events.Push(AdEvent{AdEventKind::ImpressionSucceeded, false, {}, std::nullopt});
    ASSERT_EQ(fakes.analytics->events,
              std::vector<std::string>{"ad_impression ad_platform=FakeMediation ad_source=net ad_unit_name=unit "
                                       "ad_format=inst currency=USD value=0.0125"});
    // The recorded line shows the value as text, so its type is checked apart: the last parameter
    // must hold a double.
    EXPECT_TRUE(std::holds_alternative<double>(fakes.analytics->parameters[0].back().value));
}

}  // namespace
