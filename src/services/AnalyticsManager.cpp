/*
 * Turns game events into named analytics events with parameters. The public Log operations build
 * the parameters and pass them to SendWhenReady, some through LogLevelMode or LogReward, which fix
 * the parameters shared by a family of events. SendWhenReady drops events until analyticsReady is
 * set, while SendAlways tries regardless; both keep exceptions from the service away from the game
 * code. Event and parameter names are what the service receives, so renaming one splits its data
 * from what was collected before.
 */
#include "services/AnalyticsManager.h"

#include <algorithm>
#include <exception>

#include "animals/TypeBird.h"
#include "core/EarnSourceFrom.h"
#include "core/PlayerProgress.h"
#include "platform/AnalyticsService.h"
#include "platform/Log.h"
#include "powerups/TypeOfPowerup.h"
#include "services/AttributionEvents.h"

// Pads to three characters by size: 0 gives "000" and 1234 gives "999". Negative numbers take the
// first branch, so -5 gives "00-5".
std::string AnalyticsManager::FormatLevel(int level) {
    if (level < 10) return "00" + std::to_string(level);
    if (level < 100) return "0" + std::to_string(level);
    return std::to_string(std::min(level, 999));
}

// Reads the mode at the moment of the call, so an event logged after a mode change carries the new
// mode.
std::string AnalyticsManager::CurrentModeName() {
    return KEnum::Name(PlayerProgress().GetCurrentMode());
}

// Needs no ready flag, because a service that throws is caught here and the event is lost without
// a trace in the log.
void AnalyticsManager::SendAlways(const std::string& event, const EventParameters& parameters) {
    try {
        AnalyticsService::Current().LogEvent(event, parameters);
    } catch (...) {
        // These marks go out before the service may be usable; a refusal is expected and not worth a line.
    }
}

void AnalyticsManager::SendWhenReady(const std::string& event, const EventParameters& parameters) {
    // Events that arrive too early are discarded, not queued, so they are not sent later. The
    // parameters have already been built by then, since arguments are evaluated before the call.
    if (!analyticsReady) return;
    try {
        AnalyticsService::Current().LogEvent(event, parameters);
    } catch (const std::exception& e) {
        // Reported, never let out of the frame: an analytics failure must not stop the game.
        Log::Error("analytics event " + event + " failed: " + e.what());
    } catch (...) {
        // Covers thrown values not derived from std::exception, which have no message to add.
        Log::Error("analytics event " + event + " failed");
    }
}

// Shared by the events that carry just level and mode, which keeps their parameters identical.
void AnalyticsManager::LogLevelMode(const char* event, int level) {
    SendWhenReady(event, {{"Level", FormatLevel(level)}, {"Mode", CurrentModeName()}});
}

void AnalyticsManager::LogLevelStart(int level) {
    LogLevelMode("Lv_Start", level);
    // The first levels also get an event name of their own, with the number unpadded: level 7
    // sends "Lv_Start" with Level "007" and then "Lv_Start_7". Level 10 is the last to do so.
    if (level <= 10) SendWhenReady("Lv_Start_" + std::to_string(level), {{"Mode", CurrentModeName()}});
}

void AnalyticsManager::LogLevelReplay(int level) { LogLevelMode("Lv_Replay", level); }
void AnalyticsManager::LogLevelRestart(int level) { LogLevelMode("Lv_Restart", level); }
void AnalyticsManager::LogLevelSkip(int level) { LogLevelMode("Lv_Skip", level); }
void AnalyticsManager::LogSolutionWatch(int level) { LogLevelMode("Solution_Watch", level); }

void AnalyticsManager::LogLevelWin(int level, int star) {
    // The star count goes through the level format too, so 3 stars are sent as "003".
    SendWhenReady("Lv_Win", {{"Level", FormatLevel(level)}, {"Star", FormatLevel(star)}});
    // Stands outside SendWhenReady, so the ready flag does not hold it back. It receives the raw
    // numbers, not the padded text.
    AttributionEvents::LogLevelAchieved(level, star);
}

void AnalyticsManager::LogLevelFail(int level, int star) {
    SendWhenReady("Lv_Fail", {{"Level", FormatLevel(level)}, {"Star", FormatLevel(star)}});
}

void AnalyticsManager::LogInfoAnimal(int level, const std::string& kind, int index, int angle, bool usedSkill) {
    // Index and angle use the level format as well: an angle of 45 is sent as "045" and -30 as
    // "00-30". The skill flag is sent as the text "true" or "false".
    SendWhenReady("InfoAnimal", {{"Level", FormatLevel(level)},
                                 {"TypeAnimal", kind},
                                 {"IndexAnimal", FormatLevel(index)},
                                 {"AngleRelease", FormatLevel(angle)},
                                 {"UseSkill", std::string(usedSkill ? "true" : "false")},
                                 {"Mode", CurrentModeName()}});
}

void AnalyticsManager::LogMoreAnimalWhenLose(int level, TypeBird animal) {
    SendWhenReady("LogMoreAnimalWhenLose",
                  {{"Level", FormatLevel(level)}, {"TypeAnimal", std::string(KEnum::Name(animal))}});
}

void AnalyticsManager::LogSpendGoldBuyMonkey(int level) {
    SendWhenReady("LogSpendGoldBuyMonkey", {{"Level", FormatLevel(level)}});
}

// Enum values are sent by name, here and in the other events with a powerup, animal or source, so
// renaming an enumerator's entry changes the reported value.
void AnalyticsManager::LogUsePowerup(int level, TypeOfPowerup powerup) {
    SendWhenReady("LogUsePowerup",
                  {{"Level", FormatLevel(level)}, {"TypeOfPowerup", std::string(KEnum::Name(powerup))}});
}

void AnalyticsManager::LogBuyPowerupInShop(TypeOfPowerup powerup) {
    SendWhenReady("BuyPowerupInShop", {{"TypeOfPowerup", std::string(KEnum::Name(powerup))}});
}

void AnalyticsManager::LogBuySkinInShop(const std::string& nameSkin) {
    SendWhenReady("BuySkinInShop", {{"NameSkin", nameSkin}});
}

void AnalyticsManager::LogWatchAdsClaimPowerup(TypeOfPowerup powerup, EarnSourceFrom source) {
    SendWhenReady("LogWatchAdsClaimPowerup", {{"TypeOfPowerup", std::string(KEnum::Name(powerup))},
                                              {"EarnSourceFrom", std::string(KEnum::Name(source))}});
}

void AnalyticsManager::LogWatchAdsClaimSkin(const std::string& nameSkin) {
    SendWhenReady("LogWatchAdsClaimSkin", {{"NameSkin", nameSkin}});
}

// The click totals go out as 64-bit integers rather than padded text, so they are not capped at
// 999.
void AnalyticsManager::LogTotalSpinClick(int total) {
    SendWhenReady("LogTrackTotalSpinClick", {{"TotalClickSpin", int64_t{total}}});
}

void AnalyticsManager::LogTotalQuestClick(int total) {
    SendWhenReady("LogTrackTotalQuestClick", {{"TotalQuestClick", int64_t{total}}});
}

void AnalyticsManager::LogTotalShopClick(int total) {
    SendWhenReady("LogTrackTotalShopClick", {{"TotalShopClick", int64_t{total}}});
}

void AnalyticsManager::LogInterstitialSuccess(int level) {
    SendWhenReady("Ads_Inter_Success", {{"Level", FormatLevel(level)}});
}

void AnalyticsManager::LogInterstitialFail(int level) { SendWhenReady("Ads_Inter_Fail", {{"Level", FormatLevel(level)}}); }

// Keeps the four reward events on the same two parameters, so the steps of one exchange can be
// compared by reason and level.
void AnalyticsManager::LogReward(const char* event, int level, RewardFor reason) {
    SendWhenReady(event, {{"RewardFor", std::string(KEnum::Name(reason))}, {"Level", FormatLevel(level)}});
}

// AdsManager::ShowVideoReward calls these in order: request first, then success when a video is
// ready or fail when none is, and earn once the reward is reported. A video closed without a
// reward leaves a success with no earn.
void AnalyticsManager::LogRewardRequest(int level, RewardFor reason) { LogReward("Ads_Reward", level, reason); }
void AnalyticsManager::LogRewardSuccess(int level, RewardFor reason) { LogReward("Ads_Reward_Success", level, reason); }
void AnalyticsManager::LogRewardFail(int level, RewardFor reason) { LogReward("Ads_Reward_Fail", level, reason); }
void AnalyticsManager::LogRewardEarn(int level, RewardFor reason) { LogReward("Ads_Reward_Earn", level, reason); }
