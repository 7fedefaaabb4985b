#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/AdNetwork.h"

// How the local ad network behaves; read from the services file so a tester can steer it.
struct LocalAdConfig {
    double interstitialFillRate = 1;  // chance that a load fills
    double rewardedFillRate = 1;
    double bannerFillRate = 1;
    int failFirstLoads = 0;    // the first N loads of each kind fail, whatever the fill rate
    double showFailRate = 0;   // chance that showing a ready ad fails
    double loadSeconds = 1;    // real seconds a load takes
    double adSeconds = 5;      // real seconds an ad runs before it ends by itself
    double rewardedRetrySeconds = 5;  // the network's own reload after an unfilled rewarded video
    std::optional<double> revenue = 0.0015;  // USD per impression; absent: impressions carry no revenue
};

// The desktop stand-in for the ad network. Ads are labelled overlays in their own canvas ("AdOverlay",
// with "closeButton" to skip and "adBody" to click the ad) that run for adSeconds while the game is in
// the foreground; a rewarded video pays out only when it runs to the end. The banner is a strip at the
// bottom ("AdBanner"). Loads take loadSeconds of real time and fail while the network is unreachable.
// Every step reports the events a real network reports, at the same moments. Draws for fill rates
// strictly between 0 and 1 come from the game's random source.
class LocalAdNetwork final : public AdNetwork {
public:
    explicit LocalAdNetwork(LocalAdConfig config = {});
    ~LocalAdNetwork() override;

    std::string MediationName() const override { return "LocalMediation"; }
    void InitAdQuality(const std::string& appKey) override;
    void ValidateIntegration() override;
    void SetConsent(bool consent) override;
    void ShouldTrackNetworkState(bool track) override;
    void SetMetaData(const std::string& key, const std::string& value) override;
    void Init(const std::string& appKey) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;
    void LoadBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;
    void OnApplicationPause(bool paused) override;

    bool initialized() const;
    bool consent() const;
    std::string metaData(const std::string& key) const;

    static constexpr const char* kOverlayName = "AdOverlay";
    static constexpr const char* kBannerName = "AdBanner";
    // The banner strip's share of the screen: the middle half of its width, the lowest 8 % of its height.
    static constexpr float kBannerLeft = 0.25f, kBannerRight = 0.75f, kBannerTop = 0.08f;

private:
    struct State;
    std::shared_ptr<State> state_;
};
