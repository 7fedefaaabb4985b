#pragma once
#include <string>

// The milestones the game reports to the attribution service. Each returns at once; delivery is the
// service's concern.
class AttributionEvents {
public:
    static void SendAttributionEvent(const std::string& name);
    static void LogInterEligible() { SendAttributionEvent("af_inters_ad_eligible"); }
    static void LogInterApiCalled() { SendAttributionEvent("af_inters_api_called"); }
    static void LogInterDisplayed() { SendAttributionEvent("af_inters_displayed"); }
    static void LogRewardedApiCalled() { SendAttributionEvent("af_rewarded_api_called"); }
    static void LogRewardedDisplayed() { SendAttributionEvent("af_rewarded_ad_displayed"); }
    // A won map: its number and its stars.
    static void LogLevelAchieved(int level, int score);
};
