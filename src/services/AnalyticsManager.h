#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>

#include "core/KEnum.h"
#include "core/SingletonDontDestroy.h"
#include "platform/EventParameter.h"

enum class TypeBird : int;
enum class TypeOfPowerup : int;
enum class EarnSourceFrom : int;
enum class TaskResult;

// The game's gateway to the analytics and remote configuration services. At start it connects the two,
// fetches the remote values and writes each into the stored setting the game reads (so a value fetched in
// one run governs the next from its start); and it offers one logging operation per game event. Until the
// analytics service is connected (analyticsReady), only the loading marks, the rating click and the
// practice skip are sent.
class AnalyticsManager final : public SingletonDontDestroy<AnalyticsManager> {
public:
    COMPONENT_TYPE(AnalyticsManager)

    // Why a rewarded video was watched; sent by value name.
    enum class RewardFor : int {
        ClaimFreePowerupInMain = 0,
        MoreAnimalWhenLose = 1,
        X2RewardSpin = 2,
        X3CoinWinPanel = 3,
        FreeCoinInShop = 4,
        MoreQuest = 5,
        SkipLevel = 6,
        WatchAdsClaimPowerupInGameplay = 7,
        Spin = 8,
        WatchAdsClaimSkin = 9,
        WatchAdsClaimCannonSkin = 10,
        WaitchAdsClaimPowerup = 11,
        ShowSolution = 12,
    };

    // Set once the analytics service is initialised; most events wait for it.
    bool analyticsReady = false;
    // Run after all remote values of a fetch have been applied.
    std::function<void()> onRemoteConfigLoaded;

    void Start() override;

    // Map flow.
    void LogLevelStart(int level);
    void LogLevelReplay(int level);
    void LogLevelRestart(int level);
    void LogLevelSkip(int level);
    // A demonstration of the map's solution was started.
    void LogSolutionWatch(int level);
    // Also reports the won map to the attribution service, whatever analyticsReady says.
    void LogLevelWin(int level, int star);
    void LogLevelFail(int level, int star);
    // A launched animal is gone: its map, kind, 1-based launch number, launch angle and skill use.
    // `kind` names what was thrown: the TypeBird name of an animal, or the powerup projectile's own.
    void LogInfoAnimal(int level, const std::string& kind, int index, int angle, bool usedSkill);
    void LogMoreAnimalWhenLose(int level, TypeBird animal);
    void LogSpendGoldBuyMonkey(int level);
    void LogUsePowerup(int level, TypeOfPowerup powerup);

    // Shop, rewards and buttons.
    void LogBuyPowerupInShop(TypeOfPowerup powerup);
    void LogBuySkinInShop(const std::string& nameSkin);
    void LogWatchAdsClaimPowerup(TypeOfPowerup powerup, EarnSourceFrom source);
    void LogWatchAdsClaimSkin(const std::string& nameSkin);
    void LogTotalSpinClick(int total);
    void LogTotalQuestClick(int total);
    void LogTotalShopClick(int total);

    // The first-run story's three pages.
    void LogComic1() { SendWhenReady("LogTrackComic1"); }
    void LogComic2() { SendWhenReady("LogTrackComic2"); }
    void LogComic3() { SendWhenReady("LogTrackComic3"); }
    // Sent whatever the service's state; a failure of the service is dropped.
    void LogStartLoading() { SendAlways("LogTrackStartLoading1a"); }
    void LogEndLoading() { SendAlways("LogTrackEndLoading1a"); }
    void LogClickRate() { SendAlways("ClickRate"); }
    void LogSkipTraining() { SendAlways("SkipTraining"); }

    // Ads.
    void LogInterstitialSuccess(int level);
    void LogInterstitialFail(int level);
    void LogRewardRequest(int level, RewardFor reason);
    void LogRewardSuccess(int level, RewardFor reason);
    void LogRewardFail(int level, RewardFor reason);
    void LogRewardEarn(int level, RewardFor reason);

    // Remote configuration.
    void FetchDataAsync();
    void FetchComplete(TaskResult result);
    // Writes the remote values into their stored settings in the fixed order, stopping at the first key
    // that is missing or whose value does not parse; a value outside its key's range is refused with a
    // warning (the stored one stays) and the keys after it still apply. Returns how many were applied.
    int ApplyRemoteValues(const std::map<std::string, std::string>& values);

    // "007", "042", "215"; numbers above 999 read 999, negative ones "00" and the number.
    static std::string FormatLevel(int level);

private:
    void SendAlways(const std::string& event, const EventParameters& parameters = {});
    void SendWhenReady(const std::string& event, const EventParameters& parameters = {});
    void LogLevelMode(const char* event, int level);
    void LogReward(const char* event, int level, RewardFor reason);
    void InitRemoteConfig();
    void ActivateAndApply();
    static std::string CurrentModeName();
};

template <>
struct EnumTraits<AnalyticsManager::RewardFor> {
    using R = AnalyticsManager::RewardFor;
    static constexpr std::array values{R::ClaimFreePowerupInMain, R::MoreAnimalWhenLose, R::X2RewardSpin,
                                       R::X3CoinWinPanel,         R::FreeCoinInShop,     R::MoreQuest,
                                       R::SkipLevel,              R::WatchAdsClaimPowerupInGameplay,
                                       R::Spin,                   R::WatchAdsClaimSkin,  R::WatchAdsClaimCannonSkin,
                                       R::WaitchAdsClaimPowerup, R::ShowSolution};
    static constexpr std::array<const char*, 13> names{"ClaimFreePowerupInMain", "MoreAnimalWhenLose",
                                                       "X2RewardSpin",           "X3CoinWinPanel",
                                                       "FreeCoinInShop",         "MoreQuest",
                                                       "SkipLevel",              "WatchAdsClaimPowerupInGameplay",
                                                       "Spin",                   "WatchAdsClaimSkin",
                                                       "WatchAdsClaimCannonSkin", "WaitchAdsClaimPowerup",
                                                       "ShowSolution"};
};
