#pragma once
#include <functional>
#include <string>

#include "core/SingletonDontDestroy.h"
#include "platform/Routine.h"

class RectTransform;
struct AdEvent;

// The game's adapter to the ad mediation network. It starts the network once the player's consent is
// known, keeps one interstitial and one bottom banner loaded (a failed load is retried after 2, 4, 8, 16,
// 32 and then 64 seconds of game time), shows interstitials and rewarded videos when the ad policy asks,
// reports each impression's revenue to analytics and the network's milestones to attribution. It decides
// nothing about when ads are shown: that is AdsManager.
class MediationAds final : public SingletonDontDestroy<MediationAds> {
public:
    COMPONENT_TYPE(MediationAds)

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Starts the network with the player's consent answer.
    void InitAds(bool consent);
    // Each cancels a pending delayed reload of its kind first.
    void LoadInterstitial();
    void LoadBanner();

    void ShowInterstitial();
    bool IsRewardedReady() const;
    // Remembers the callback (run when the network reports the reward) and shows a video if one is ready.
    void ShowRewarded(std::function<void()> onRewarded);
    // The two rectangles are not used: the network places the banner itself.
    void ShowBanner(std::function<void()> onShown, std::function<void()> onFailed, RectTransform* bannerArea,
                    RectTransform* layout);
    void HideBanner();

    // Seconds before the reload that follows `attempt` consecutive failures: 2 to the power min(6, attempt).
    static double RetryDelay(int attempt);

    int interstitialRetryAttempt = 0;
    int bannerRetryAttempt = 0;

private:
    void OnAdEvent(const AdEvent& event);
    Routine ReloadAfter(double seconds, bool banner);
    void LogImpression(const AdEvent& event);

    std::function<void()> rewardCallback;
    std::function<void()> bannerShownCallback;
    std::function<void()> bannerFailedCallback;
    RoutineHandle interstitialRetryRoutine;
    RoutineHandle bannerRetryRoutine;
    bool initialized_ = false;
};
