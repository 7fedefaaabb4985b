#pragma once
#include <functional>

#include "core/SingletonDontDestroy.h"
#include "services/AnalyticsManager.h"

class RectTransform;

// Decides when an ad may be shown and runs the rewarded-video exchange for the rest of the game. Level
// thresholds and time gaps come from stored settings (overwritten by remote configuration) read at each
// decision; "now" is the real time since the application started, which runs on while the game is
// stopped or in the background. It talks to the ad network only through MediationAds.
class AdsManager final : public SingletonDontDestroy<AdsManager> {
public:
    COMPONENT_TYPE(AdsManager)

    // A rewarded video for a reason; onSuccess (may be empty) runs once the network reports the reward.
    void ShowVideoReward(std::function<void()> onSuccess, AnalyticsManager::RewardFor reason);
    // The normal interstitial moments (return from background, rating screen) and the win screen's.
    void ShowInterstitial();
    void ShowInterstitialWin();
    // The replay moments of the lose and pause screens: the longer gap.
    void ShowInterstitialReplay();
    // The common rule: a reached level above MinLevelInterstitial, more than minGap seconds since the last
    // interstitial and more than TimeRewardBlocksInterstitial since the last reward.
    void TryShowInterstitial(int minGap);

    // The bottom banner, only past MinLevelBanner; the callbacks are handed on and never called. Returns
    // whether the banner was asked for. The layout rectangle (may be null) is laid out again either way.
    bool ShowBanner(std::function<void()> onShown = {}, std::function<void()> onFailed = {},
                    RectTransform* layout = nullptr);
    bool TryShowBannerCore(std::function<void()> onShown, std::function<void()> onFailed, RectTransform* layout);
    void HideBanner();
    // Makes the rectangle recompute its layout now; nothing for null.
    static void RefreshLayout(RectTransform* layout);

    // Stored settings (each read at every use).
    static int TimeRewardBlocksInterstitial();
    static void SetTimeRewardBlocksInterstitial(int seconds);
    static int InterstitialGap();
    static void SetInterstitialGap(int seconds);
    static int InterstitialGapReplay();
    static void SetInterstitialGapReplay(int seconds);
    static int MinLevelInterstitial();
    static void SetMinLevelInterstitial(int level);
    static int MinLevelBanner();
    static void SetMinLevelBanner(int level);
    static int ShowBannerInGame();
    static void SetShowBannerInGame(int value);
    static int OpenAdsEnable();
    static void SetOpenAdsEnable(int value);
    static int TimePauseShowAds();
    static void SetTimePauseShowAds(int seconds);

    // Real seconds since start of the last interstitial request and the last paid reward (0 at start).
    double lastInterstitialTime = 0;
    double lastRewardTime = 0;

private:
    static int Reached();
    static int CurrentMap();
};
