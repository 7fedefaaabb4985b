/*
 * Starts the ad network once the consent answer arrives, then lets the network's events drive the
 * rest. Start asks for consent, InitAds configures and starts the network and requests the first
 * interstitial and banner, and from then on OnAdEvent reacts to what the network reports. A failed
 * load raises that kind's failure counter and starts a delayed reload, a successful one sets the
 * counter back to 0, and a closed interstitial is replaced at once. The show methods only ask the
 * network to display something; the outcome comes back later as an event.
 */
#include "services/MediationAds.h"

#include <algorithm>
#include <cmath>

#include "core/PlayerProgress.h"
#include "platform/AdNetwork.h"
#include "platform/AnalyticsService.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionEvents.h"
#include "services/ConsentManager.h"
#include "services/ServiceSettings.h"
#include "services/VantorChecking.h"

namespace {
int CurrentMapIndex() { return PlayerProgress::MapInPlay(); }
}  // namespace

// The callers raise the counter before asking, so the first failure gives 2^1 = 2 seconds. The
// sixth gives 2^6 = 64, and the seventh still 64, because min caps the exponent.
double MediationAds::RetryDelay(int attempt) { return std::pow(2.0, std::min(6, attempt)); }

void MediationAds::Awake() { AdNetwork::Current().InitAdQuality(ServiceSettings::Get().adAppKey); }

void MediationAds::Start() {
    // The answer may come much later or not at all, so the callback holds a Ref and looks the
    // component up again instead of relying on a raw pointer that could outlive it.
    Ref<MediationAds> self(this);
    ConsentManager::Instance().ShowConsentForm([self](bool consent) {
        if (MediationAds* ads = self.Get()) ads->InitAds(consent);
    });
}

void MediationAds::InitAds(bool consent) {
    // A second call does nothing, which keeps the network from being started twice and the event
    // handler from being subscribed twice; two handlers would count each failure and each reward
    // double.
    if (initialized_) return;
    initialized_ = true;
    AdNetwork& network = AdNetwork::Current();
    network.ValidateIntegration();
    // Consent and metadata are set ahead of Init so that the network already has them when it
    // starts.
    network.SetConsent(consent);
    network.ShouldTrackNetworkState(true);
    network.SetMetaData("is_child_directed", "false");
    network.Init(ServiceSettings::Get().adAppKey);
    // The handler captures this, so the subscription is tied to the game object and ends with it.
    network.events.Subscribe([this](const AdEvent& event) { OnAdEvent(event); }).AddTo(gameObject());
    LoadInterstitial();
    LoadBanner();
}

void MediationAds::LoadInterstitial() {
    // Without this a reload still waiting out its delay would ask for a second interstitial after
    // the one requested here.
    interstitialRetryRoutine.Stop();
    AdNetwork::Current().LoadInterstitial();
}

void MediationAds::LoadBanner() {
    bannerRetryRoutine.Stop();
    AdNetwork::Current().LoadBanner();
}

// The wait runs on game time, so it makes no progress while the time scale is 0. The reload goes
// through the ordinary load method of its kind.
Routine MediationAds::ReloadAfter(double seconds, bool banner) {
    co_await WaitForSeconds{seconds};
    if (banner)
        LoadBanner();
    else
        LoadInterstitial();
}

void MediationAds::OnAdEvent(const AdEvent& event) {
    switch (event.kind) {
        case AdEventKind::RewardedAvailabilityChanged:
            // The event reports changes both ways; only a video becoming available counts as a
            // milestone.
            if (event.available) AttributionEvents::LogRewardedApiCalled();
            break;
        case AdEventKind::RewardedOpened: AttributionEvents::LogRewardedDisplayed(); break;
        case AdEventKind::RewardedRewarded:
            // The callback left by the latest ShowRewarded runs here, on the reward itself, not
            // when the video opens.
            if (rewardCallback) rewardCallback();
            break;
        case AdEventKind::InterstitialReady:
            // The streak of failures is over: after delays of 2, 4 and 8 seconds and then a
            // success, the next failure waits 2 seconds again.
            interstitialRetryAttempt = 0;
            AttributionEvents::LogInterApiCalled();
            break;
        case AdEventKind::InterstitialLoadFailed:
            ++interstitialRetryAttempt;
            Log::Info("interstitial load failed: " + event.error);
            interstitialRetryRoutine = StartRoutine(*this, ReloadAfter(RetryDelay(interstitialRetryAttempt), false));
            break;
        case AdEventKind::InterstitialShowSucceeded: AttributionEvents::LogInterDisplayed(); break;
        case AdEventKind::InterstitialShowFailed:
        // An interstitial serves for one showing, so the next is requested immediately, whether
        // this one was closed or could not be shown. No delay applies, as this is not a failed
        // load.
        case AdEventKind::InterstitialClosed: LoadInterstitial(); break;
        case AdEventKind::BannerLoaded: bannerRetryAttempt = 0; break;
        case AdEventKind::BannerLoadFailed:
            ++bannerRetryAttempt;
            Log::Info("banner load failed: " + event.error);
            bannerRetryRoutine = StartRoutine(*this, ReloadAfter(RetryDelay(bannerRetryAttempt), true));
            break;
        case AdEventKind::ImpressionSucceeded: LogImpression(event); break;
        default: break;  // the remaining events are only of interest to the network's own log
    }
}

void MediationAds::LogImpression(const AdEvent& event) {
    // Without a revenue figure there is nothing to report. The test is for presence, not size.
    if (!event.impression || !event.impression->revenue) return;
    const ImpressionData& data = *event.impression;
    try {
        // Sent whether or not the analytics manager is ready: revenue is never held back.
        AnalyticsService::Current().LogEvent("ad_impression", {{"ad_platform", AdNetwork::Current().MediationName()},
                                                               {"ad_source", data.adNetwork},
                                                               {"ad_unit_name", data.adUnit},
                                                               {"ad_format", data.instanceName},
                                                               {"currency", std::string("USD")},
                                                               {"value", *data.revenue}});
    } catch (const std::exception& e) {
        // A failure to send is logged and goes no further, so it cannot disturb the handling of
        // the ad event.
        Log::Error(std::string("ad_impression not sent: ") + e.what());
    }
}

// The status handed to the hooks tells whether an interstitial was ready when asked for, not
// whether it reached the screen; that is reported by the InterstitialShowSucceeded event. When
// none is ready nothing is requested here, since loading is left to the event handler and its
// retries.
void MediationAds::ShowInterstitial() {
    AdNetwork& network = AdNetwork::Current();
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    std::string status;
    if (network.IsInterstitialReady()) {
        if (analytics) analytics->LogInterstitialSuccess(CurrentMapIndex());
        network.ShowInterstitial();
        status = "Success";
    } else {
        if (analytics) analytics->LogInterstitialFail(CurrentMapIndex());
        status = "Fail";
    }
    if (VantorChecking* checking = VantorChecking::Instance())
        checking->LogAds("interstitial", "", "", "", "interstitialWinPanel", status);
}

bool MediationAds::IsRewardedReady() const { return AdNetwork::Current().IsRewardedVideoAvailable(); }

void MediationAds::ShowRewarded(std::function<void()> onRewarded) {
    // Stored ahead of the show call, so the callback is in place whenever the reward event
    // arrives.
    rewardCallback = std::move(onRewarded);
    AdNetwork& network = AdNetwork::Current();
    if (network.IsRewardedVideoAvailable()) network.ShowRewardedVideo();
}

void MediationAds::ShowBanner(std::function<void()> onShown, std::function<void()> onFailed, RectTransform*,
                              RectTransform*) {
    bannerShownCallback = std::move(onShown);
    bannerFailedCallback = std::move(onFailed);
    AdNetwork::Current().DisplayBanner();
}

void MediationAds::HideBanner() { AdNetwork::Current().HideBanner(); }

void MediationAds::OnApplicationPause(bool paused) { AdNetwork::Current().OnApplicationPause(paused); }
