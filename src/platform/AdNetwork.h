#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/Subject.h"

// What the network reports about one shown ad.
struct ImpressionData {
    std::string adNetwork;     // the network that filled the ad
    std::string adUnit;        // "interstitial", "rewarded_video", "banner"
    std::string instanceName;  // the network's name for the ad instance
    std::optional<double> revenue;  // USD; absent when the network did not price it
};

// Everything the network tells its host, delivered on the main thread.
enum class AdEventKind {
    RewardedAvailabilityChanged,  // `available` says to what
    RewardedOpened,
    RewardedStarted,
    RewardedEnded,
    RewardedRewarded,
    RewardedClosed,
    RewardedClicked,
    RewardedShowFailed,  // `error`
    InterstitialReady,
    InterstitialLoadFailed,  // `error`
    InterstitialOpened,
    InterstitialShowSucceeded,
    InterstitialShowFailed,  // `error`
    InterstitialClicked,
    InterstitialClosed,
    BannerLoaded,
    BannerLoadFailed,  // `error`
    BannerClicked,
    BannerScreenPresented,
    BannerScreenDismissed,
    BannerLeftApplication,
    ImpressionSucceeded,  // `impression`
};

struct AdEvent {
    AdEventKind kind;
    bool available = false;
    std::string error;
    std::optional<ImpressionData> impression;
};

// The ad mediation network: initialisation with an application key, consent and child-directed flags,
// loading and showing interstitials, rewarded videos (which the network keeps loaded by itself once
// initialised) and a bottom banner of the adaptive size.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // The mediation platform's name, as revenue reports name it.
    virtual std::string MediationName() const = 0;
    // The ad-quality module, started with the application key when the host is made.
    virtual void InitAdQuality(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Init(const std::string& appKey) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    // The banner at the bottom of the screen, sized to its width.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    Subject<AdEvent> events;

    static AdNetwork& Current();
    static void Install(std::unique_ptr<AdNetwork> network);
    static std::unique_ptr<AdNetwork> MakeDefault();
};
