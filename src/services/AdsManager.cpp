/*
 * Applies the rules for showing ads and passes permitted requests to MediationAds. The
 * interstitial entry points differ only in the gap they hand to TryShowInterstitial, and they
 * share one timestamp, so a request from one delays the others. ShowVideoReward stamps a second
 * time when a reward is earned, which also holds interstitials back. Thresholds are read from
 * stored settings at each decision, so a changed value takes effect at the next call.
 */
#include "services/AdsManager.h"

#include "core/GameEvents.h"
#include "core/PlayerProgress.h"
#include "platform/Canvas.h"
#include "platform/RectTransform.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "services/AttributionEvents.h"
#include "services/MediationAds.h"

namespace {
// These strings are the keys of stored values, unusual spelling included; changing one would leave
// the value stored under the old key unread.
constexpr const char* kTimeRewardBlocksInterstitial = "TIME_SHOWREWARD_NOT_SHOWINTERTITIAL";
constexpr const char* kInterstitialGap = "TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL";
constexpr const char* kInterstitialGapReplay = "TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL_REPLAY";
constexpr const char* kMinLevelInterstitial = "MIN_LEVEL_NOT_SHOWINTERTITIAL";
constexpr const char* kMinLevelBanner = "MIN_LEVEL_NOT_BANNER";
constexpr const char* kShowBannerInGame = "SHOW_BANNER_INGAME";
constexpr const char* kOpenAdsEnable = "OPEN_ADS_ENABLE";
constexpr const char* kTimePauseShowAds = "TIME_PAUSE_SHOW_ADS";

int Get(const char* key, int defaultValue) { return Settings::Current().GetInt(key, defaultValue); }
void Set(const char* key, int value) { Settings::Current().SetInt(key, value); }

AnalyticsManager* Analytics() { return AnalyticsManager::Instance(); }
}  // namespace

int AdsManager::TimeRewardBlocksInterstitial() { return Get(kTimeRewardBlocksInterstitial, 15); }
void AdsManager::SetTimeRewardBlocksInterstitial(int seconds) { Set(kTimeRewardBlocksInterstitial, seconds); }
int AdsManager::InterstitialGap() { return Get(kInterstitialGap, 15); }
void AdsManager::SetInterstitialGap(int seconds) { Set(kInterstitialGap, seconds); }
int AdsManager::InterstitialGapReplay() { return Get(kInterstitialGapReplay, 180); }
void AdsManager::SetInterstitialGapReplay(int seconds) { Set(kInterstitialGapReplay, seconds); }
int AdsManager::MinLevelInterstitial() { return Get(kMinLevelInterstitial, 5); }
void AdsManager::SetMinLevelInterstitial(int level) { Set(kMinLevelInterstitial, level); }
int AdsManager::MinLevelBanner() { return Get(kMinLevelBanner, 2); }
void AdsManager::SetMinLevelBanner(int level) { Set(kMinLevelBanner, level); }
int AdsManager::ShowBannerInGame() { return Get(kShowBannerInGame, 1); }
void AdsManager::SetShowBannerInGame(int value) { Set(kShowBannerInGame, value); }
int AdsManager::OpenAdsEnable() { return Get(kOpenAdsEnable, 1); }
void AdsManager::SetOpenAdsEnable(int value) { Set(kOpenAdsEnable, value); }
int AdsManager::TimePauseShowAds() { return Get(kTimePauseShowAds, 10); }
void AdsManager::SetTimePauseShowAds(int seconds) { Set(kTimePauseShowAds, seconds); }

int AdsManager::Reached() { return PlayerProgress().GetLevelReached(); }

int AdsManager::CurrentMap() { return PlayerProgress::MapInPlay(); }

void AdsManager::TryShowInterstitial(int minGap) {
    // The threshold level itself is still excluded: with the default 5, a player who has reached 5
    // sees none and one who has reached 6 may.
    if (Reached() <= MinLevelInterstitial()) return;
    const double now = Time::realtimeSinceStartup();
    // The comparison is strict, and the stamp starts at 0, so start-up counts as an interstitial:
    // with a gap of 15 the first can come only after more than 15 seconds. A request at 200 s
    // blocks normal ones through 215 s and replay ones, at 180, through 380 s.
    if (!(now - lastInterstitialTime > minGap)) return;
    // The same holds for rewards: one earned at 100 s blocks interstitials through 115 s by
    // default.
    if (!(now - lastRewardTime > TimeRewardBlocksInterstitial())) return;
    // Stamped even when the network has nothing ready: the gap counts from the moment, not the ad.
    lastInterstitialTime = now;
    // Logged once the rules have passed, even if there is no MediationAds instance to ask.
    AttributionEvents::LogInterEligible();
    if (MediationAds* ads = MediationAds::Instance()) ads->ShowInterstitial();
}

void AdsManager::ShowInterstitial() { TryShowInterstitial(InterstitialGap()); }
void AdsManager::ShowInterstitialWin() { TryShowInterstitial(InterstitialGap()); }
void AdsManager::ShowInterstitialReplay() { TryShowInterstitial(InterstitialGapReplay()); }

bool AdsManager::ShowBanner(std::function<void()> onShown, std::function<void()> onFailed, RectTransform* layout) {
    return TryShowBannerCore(std::move(onShown), std::move(onFailed), layout);
}

bool AdsManager::TryShowBannerCore(std::function<void()> onShown, std::function<void()> onFailed,
                                   RectTransform* layout) {
    // Comes before the level check so that the layout is refreshed even when no banner is
    // requested.
    RefreshLayout(layout);
    if (Reached() <= MinLevelBanner()) return false;
    if (MediationAds* ads = MediationAds::Instance()) ads->ShowBanner(std::move(onShown), std::move(onFailed), layout, layout);
    // True means the level rule passed; it is returned even when no MediationAds instance exists,
    // and does not say that a banner is visible.
    return true;
}

void AdsManager::HideBanner() {
    if (MediationAds* ads = MediationAds::Instance()) ads->HideBanner();
}

void AdsManager::RefreshLayout(RectTransform* layout) {
    if (layout) Canvas::LayoutSubtree(layout->gameObject());
}

// Logs a request, then either success followed by earn, or fail. onSuccess runs only from the
// network's reward callback; on the fail path it is dropped and the player gets a notice instead.
void AdsManager::ShowVideoReward(std::function<void()> onSuccess, AnalyticsManager::RewardFor reason) {
    if (AnalyticsManager* analytics = Analytics()) analytics->LogRewardRequest(CurrentMap(), reason);
    MediationAds* ads = MediationAds::Instance();
    if (ads && ads->IsRewardedReady()) {
        // Success here means that a video was ready; it is logged before the video is shown, and
        // the reward itself is logged as earn.
        if (AnalyticsManager* analytics = Analytics()) analytics->LogRewardSuccess(CurrentMap(), reason);
        // The callback runs later, so it holds a Ref and looks the component up again instead of
        // capturing this. If the component is gone by then, nothing is stamped or logged and
        // onSuccess does not run.
        Ref<AdsManager> self(this);
        ads->ShowRewarded([self, onSuccess = std::move(onSuccess), reason] {
            AdsManager* policy = self.Get();
            if (!policy) return;
            // Stamped when the reward arrives, not when the video starts, so the quiet period
            // before interstitials excludes the viewing time.
            policy->lastRewardTime = Time::realtimeSinceStartup();
            if (AnalyticsManager* analytics = Analytics()) analytics->LogRewardEarn(CurrentMap(), reason);
            if (onSuccess) onSuccess();
        });
        return;
    }
    // Reached when there is no ad network instance or no video is ready; lastRewardTime stays as
    // it was, so interstitials are not delayed.
    if (AnalyticsManager* analytics = Analytics()) analytics->LogRewardFail(CurrentMap(), reason);
    GameEvents::Get().onNotice.Push("Video Ads are unvailable at the moment");
}
