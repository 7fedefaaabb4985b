/*
 * Checks when ads may be shown and what gets reported, using fake ad, attribution and analytics
 * services. A test sets the level reached and moves the real-time clock, calls AdsManager, pushes
 * the network's answers into the fake and then reads what the fakes recorded. AdsManager keeps the
 * times of the last interstitial and the last reward, and the fakes keep their counts, so the
 * table loops reset these or compare against a value taken before.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "core/GameManager.h"
#include "services/AdsManager.h"
#include "services/MediationAds.h"

namespace {

class AdPolicy : public ServicesFixture {
protected:
    void SetUp() override {
        ads = AdsManager::Instance();
        AnalyticsManager::Instance();
        MediationAds::Instance();
        // The managers have to exist before this frame, because the adapter starts in it.
        Frames(1);  // the adapter starts: consent answered, network initialised
        fakes.ads->interstitialReady = true;
    }
    double now() const { return Time::realtimeSinceStartup(); }
    // Takes a point on the real-time clock, not a delay, so the times a test passes must rise.
    void At(double seconds) { RealSeconds(seconds - now()); }
    int interstitialsShown() const { return fakes.ads->Count("ShowInterstitial"); }

    AdsManager* ads = nullptr;
};

// RewardPaid is no chance for an interstitial; it only moves the reward stamp that later moments
// are measured from.
enum class Moment { Normal, Win, Replay, RewardPaid };
struct Step {
    double at;
    Moment moment;
};
struct InterstitialCase {
    const char* name;
    int reached;
    std::vector<Step> steps;
    std::vector<bool> shown;  // one per interstitial moment
};

TEST_F(AdPolicy, InterstitialFollowsLevelThresholdAndGaps) {
    // The gap is measured from the later of the two stamps: 20 to 30 is 10 s and too short, while
    // 20 to 36 after a reward is 16 s and enough. A replay needs a longer gap than a win, so 100 s
    // is enough for the win but not for the replay, which passes at 181 s.
    const InterstitialCase cases[] = {
        {"reached level 5 is not past the threshold", 5, {{20, Moment::Win}}, {false}},
        {"reached level 6 is", 6, {{20, Moment::Win}}, {true}},
        {"nothing in the first 15 seconds of a run", 6, {{14, Moment::Win}}, {false}},
        {"two moments 10 s apart with gap 15", 6, {{20, Moment::Normal}, {30, Moment::Normal}}, {true, false}},
        {"10 s after a rewarded video paid out", 6, {{20, Moment::RewardPaid}, {30, Moment::Normal}}, {false}},
        {"16 s after a rewarded video paid out", 6, {{20, Moment::RewardPaid}, {36, Moment::Normal}}, {true}},
        {"a replay 100 s after the last interstitial", 6, {{20, Moment::Win}, {120, Moment::Replay}}, {true, false}},
        {"a win at that same moment", 6, {{20, Moment::Win}, {120, Moment::Win}}, {true, true}},
        {"a replay 181 s after it", 6, {{20, Moment::Win}, {201, Moment::Replay}}, {true, true}},
    };
    for (const InterstitialCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts as a run does: both stamps at the case's start.
        const double start = now();
        // The clock runs on from case to case, so old stamps would distort the gaps. Setting both
        // to the start is also what blocks the case at 14 s.
        ads->lastInterstitialTime = ads->lastRewardTime = start;
        Reach(c.reached);
        std::vector<bool> shown;
        for (const Step& step : c.steps) {
            At(start + step.at);
            const int before = interstitialsShown();
            const size_t eligible = fakes.attribution->events.size();
            switch (step.moment) {
                case Moment::Normal: ads->ShowInterstitial(); break;
                case Moment::Win: ads->ShowInterstitialWin(); break;
                case Moment::Replay: ads->ShowInterstitialReplay(); break;
                case Moment::RewardPaid:
                    fakes.ads->rewardedAvailable = true;
                    ads->ShowVideoReward(nullptr, AnalyticsManager::RewardFor::Spin);
                    fakes.ads->Push(AdEventKind::RewardedRewarded);
                    // Continues the loop over the steps, skipping the push below, so "shown" gets
                    // no entry for a reward and lines up with the expected list.
                    continue;
            }
            shown.push_back(interstitialsShown() > before);
            // The eligible event belongs to moments that pass the policy. A refused moment must
            // leave the attribution list as it was.
            if (shown.back()) EXPECT_EQ(fakes.attribution->events.back(), "af_inters_ad_eligible");
            else EXPECT_EQ(fakes.attribution->events.size(), eligible);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// At 20 s the policy allows an interstitial but none is ready, so only a failure is reported. The
// attempt still moves the stamp, and at 30 s only 10 s have passed, so nothing is shown although
// an ad is now ready.
TEST_F(AdPolicy, TheGapRestartsEvenWhenNoInterstitialIsReady) {
    Reach(6);
    fakes.ads->interstitialReady = false;
    At(20);
    ads->ShowInterstitialWin();
    EXPECT_EQ(EventNames().back(), "Ads_Inter_Fail");
    fakes.ads->interstitialReady = true;
    At(30);
    ads->ShowInterstitialWin();
    EXPECT_EQ(interstitialsShown(), 0);
}

TEST_F(AdPolicy, BannerOnlyPastItsLevel) {
    const struct {
        int reached;
        bool shown;
    } cases[] = {{2, false}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reached);
        // The fake counts over the whole test, so each case looks only at the difference.
        const int before = fakes.ads->Count("DisplayBanner");
        Reach(c.reached);
        EXPECT_EQ(ads->ShowBanner(), c.shown);
        EXPECT_EQ(fakes.ads->Count("DisplayBanner") - before, c.shown ? 1 : 0);
    }
    ads->HideBanner();
    EXPECT_EQ(fakes.ads->Count("HideBanner"), 1);
}

TEST_F(AdPolicy, RewardedExchange) {
    // The three answers a network can give: reward then close, close without a reward, or no video
    // at all.
    enum class Network { Rewards, ClosesEarly, NoVideo };
    const struct {
        const char* name;
        Network network;
        std::vector<std::string> events;
        bool rewarded;
    } cases[] = {
        {"watched to the end",
         Network::Rewards,
         {"Ads_Reward RewardFor=SkipLevel Level=004", "Ads_Reward_Success RewardFor=SkipLevel Level=004",
          "Ads_Reward_Earn RewardFor=SkipLevel Level=004"},
         true},
        {"closed early",
         Network::ClosesEarly,
         {"Ads_Reward RewardFor=SkipLevel Level=004", "Ads_Reward_Success RewardFor=SkipLevel Level=004"},
         false},
        {"no video (no network)",
         Network::NoVideo,
         {"Ads_Reward RewardFor=SkipLevel Level=004", "Ads_Reward_Fail RewardFor=SkipLevel Level=004"},
         false},
    };
    GameManager::Instance()->SetMapNormal(4);  // no map loaded: the current map reads the progress
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.analytics->events.clear();
        notices.clear();
        // Cleared so that a stamp left by the first case cannot pass for one written by a later
        // case.
        ads->lastRewardTime = 0;
        RealSeconds(3);
        fakes.ads->rewardedAvailable = c.network != Network::NoVideo;
        // A counter and not a flag, so that paying twice would be noticed.
        int paid = 0;
        ads->ShowVideoReward([&paid] { ++paid; }, AnalyticsManager::RewardFor::SkipLevel);
        // The reward event comes before the close event. The callback must run once over both, and
        // a close on its own must pay nothing.
        if (c.network == Network::Rewards) fakes.ads->Push(AdEventKind::RewardedRewarded);
        if (c.network != Network::NoVideo) fakes.ads->Push(AdEventKind::RewardedClosed);
        EXPECT_EQ(fakes.analytics->events, c.events);
        EXPECT_EQ(paid, c.rewarded ? 1 : 0);
        // The clock stands still between the pushed event and this check, so the stamp can be
        // compared exactly.
        EXPECT_EQ(ads->lastRewardTime, c.rewarded ? now() : 0);
        // The player gets a notice only when there was no video; closing one early stays silent.
        EXPECT_EQ(notices, c.network == Network::NoVideo
                               ? std::vector<std::string>{"Video Ads are unvailable at the moment"}
                               : std::vector<std::string>{});
    }
}

}  // namespace
