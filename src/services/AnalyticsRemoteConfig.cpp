// AnalyticsManager's start-up: connecting the analytics service, then fetching and applying remote values.
#include <charconv>
#include <cctype>
#include <cstdint>
#include <string_view>

#include "core/ConfigParams.h"
#include "core/GameManager.h"
#include "platform/AnalyticsService.h"
#include "platform/Log.h"
#include "platform/RemoteConfigService.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/CheatGame.h"
#include "services/ConsentManager.h"
#include "services/NetworkManager.h"

namespace {
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The value's 64-bit integer form, cut to 32 bits as a narrowing cast does.
std::optional<int> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// A decimal number with '.' whatever the system's locale.
std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

GameManager* GameOrNull() { return GameManager::Instance(); }

// One remote key and the setter of its stored setting; exactly one setter is set.
struct RemoteKey {
    const char* key;
    void (*setInt)(int);
    void (*setFloat)(float);
    void (*setText)(const std::string&);
};

// The order matters: applying stops at the first key that is missing or does not parse.
const RemoteKey kRemoteKeys[] = {
    {"GDPR_GOOGLE", [](int v) { ConsentManager::SetGDPR_GOOGLE(v); }, nullptr, nullptr},
    {"MIN_LEVEL_NOT_SHOWINTERTITIAL", [](int v) { AdsManager::SetMinLevelInterstitial(v); }, nullptr, nullptr},
    {"MIN_LEVEL_NOT_BANNER", [](int v) { AdsManager::SetMinLevelBanner(v); }, nullptr, nullptr},
    {"TIME_SHOWREWARD_NOT_SHOWINTERTITIAL", [](int v) { AdsManager::SetTimeRewardBlocksInterstitial(v); }, nullptr,
     nullptr},
    {"TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL", [](int v) { AdsManager::SetInterstitialGap(v); }, nullptr, nullptr},
    {"SHOW_BANNER_INGAME", [](int v) { AdsManager::SetShowBannerInGame(v); }, nullptr, nullptr},
    {"TIME_FREE_SPIN", [](int v) { if (GameManager* g = GameOrNull()) g->SetTimeFreeSpin(v); }, nullptr, nullptr},
    {"ACTIVE_TUT_NOT_USE_SKILL", [](int v) { if (GameManager* g = GameOrNull()) g->SetActiveTutNotUseSkill(v); }, nullptr,
     nullptr},
    {"PULL_BACK_TO_CONTROL", [](int v) { if (GameManager* g = GameOrNull()) g->SetPullBackToControl(v); }, nullptr, nullptr},
    {"REMOTE_CAN_SELECT_CHAR_IF_LOSE", [](int v) { if (GameManager* g = GameOrNull()) g->SetCanSelectCharIfLose(v); },
     nullptr, nullptr},
    {"SET_FREE_CLOSE_PANEL", [](int v) { if (GameManager* g = GameOrNull()) g->SetSetFreeClosePanel(v); }, nullptr, nullptr},
    {"ROTATE_INPUT", nullptr, [](float v) { if (GameManager* g = GameOrNull()) g->SetRotateInput(v); }, nullptr},
    {"SPEED_INPUT", nullptr, [](float v) { if (GameManager* g = GameOrNull()) g->SetSpeedInput(v); }, nullptr},
    {"MAX_LEVEL_NOT_SHOW_BUTTON_IN_WIN", [](int v) { if (GameManager* g = GameOrNull()) g->SetMaxLevelNotShowButtonInWin(v); },
     nullptr, nullptr},
    {"TIME_SCALE_IN_GAMEPLAY", nullptr, [](float v) { if (GameManager* g = GameOrNull()) g->SetTimeScaleInGameplay(v); },
     nullptr},
    {"ADS_GET_SKIN", [](int v) { ConfigParams::Get().adsGetSkin.SetValue(v); }, nullptr, nullptr},
    {"HOURS_TO_RATE_AGAIN", [](int v) { ConfigParams::Get().hoursToRateAgain.SetValue(v); }, nullptr, nullptr},
    {"OPEN_ADS_ENABLE", [](int v) { AdsManager::SetOpenAdsEnable(v); }, nullptr, nullptr},
    {"TIME_PAUSE_SHOW_ADS", [](int v) { AdsManager::SetTimePauseShowAds(v); }, nullptr, nullptr},
    {"LEVEL_RATE", nullptr, nullptr, [](const std::string& v) { if (GameManager* g = GameOrNull()) g->SetLevelRate(v); }},
    {"DEVICE_CHEAT", nullptr, nullptr, [](const std::string& v) { CheatGame::SetDeviceCheat(v); }},
    {"LEVEL_RATE", nullptr, nullptr, [](const std::string& v) { ConfigParams::Get().levelRate.SetValue(v); }},
    {"MAX_MAP_CAN_PLAY_OFFLINE", [](int v) { NetworkManager::SetMaxMapCanPlayOffline(v); }, nullptr, nullptr},
};
}  // namespace

void AnalyticsManager::Start() {
    Ref<AnalyticsManager> self(this);
    AnalyticsService::Current().CheckAndFixDependencies([self](DependencyStatus status) {
        AnalyticsManager* manager = self.Get();
        if (!manager) return;
        if (status != DependencyStatus::Available) {
            Log::Error(std::string("Could not resolve all analytics dependencies: ") + DependencyStatusName(status));
            return;
        }
        Log::Info("Enabling data collection.");
        AnalyticsService& service = AnalyticsService::Current();
        service.SetCollectionEnabled(true);
        manager->analyticsReady = true;
        // Push messages and tokens need no handling in this game; the subscriptions keep the service's
        // messaging half connected for the life of the manager.
        service.messageReceived.Subscribe([](const PushMessage&) {}).AddTo(manager->gameObject());
        service.tokenReceived.Subscribe([](const std::string&) {}).AddTo(manager->gameObject());
        manager->InitRemoteConfig();
    });
}

void AnalyticsManager::InitRemoteConfig() {
    Log::Info("start Init RemoteConfig");
    Ref<AnalyticsManager> self(this);
    RemoteConfigService::Current().SetDefaults({}, [self](TaskResult) {
        if (AnalyticsManager* manager = self.Get()) manager->FetchDataAsync();
    });
}

void AnalyticsManager::FetchDataAsync() {
    Log::Info("Set Default finish");
    RemoteConfigService& service = RemoteConfigService::Current();
    Ref<AnalyticsManager> self(this);
    service.Fetch(0, [self](TaskResult result) {
        if (AnalyticsManager* manager = self.Get()) manager->FetchComplete(result);
    });
    service.FetchAndActivate([](TaskResult) {});
}

void AnalyticsManager::FetchComplete(TaskResult result) {
    if (result == TaskResult::Canceled)
        Log::Info("Fetch canceled.");
    else if (result == TaskResult::Faulted)
        Log::Info("Fetch encountered an error.");
    else
        Log::Info("Fetch completed successfully!");

    const RemoteFetchInfo info = RemoteConfigService::Current().Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Success: ActivateAndApply(); break;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                Log::Info("Fetch throttled until " + info.throttledEndTime.ToString());
            else if (info.lastFetchFailureReason == FetchFailureReason::Error)
                Log::Info("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::Pending: Log::Info("Latest Fetch call still pending."); break;
    }
}

void AnalyticsManager::ActivateAndApply() {
    Ref<AnalyticsManager> self(this);
    RemoteConfigService::Current().Activate([self](TaskResult) {
        AnalyticsManager* manager = self.Get();
        if (!manager) return;
        RemoteConfigService& service = RemoteConfigService::Current();
        Log::Info("Remote data loaded and ready (last fetch time " + service.Info().fetchTime.ToString() + ").");
        manager->ApplyRemoteValues(service.AllValues());
    });
}

int AnalyticsManager::ApplyRemoteValues(const std::map<std::string, std::string>& values) {
    int applied = 0;
    for (const RemoteKey& entry : kRemoteKeys) {
        auto it = values.find(entry.key);
        if (it == values.end()) {
            Log::Info(std::string("remote value ") + entry.key + " is missing; the values after it are not applied");
            return applied;
        }
        const std::string& text = it->second;
        if (entry.setText) {
            entry.setText(text);
        } else if (entry.setInt) {
            std::optional<int> value = ParseInteger(text);
            if (!value) {
                Log::Info(std::string("remote value ") + entry.key + " \"" + text + "\" is not an integer; the values from it on are not applied");
                return applied;
            }
            entry.setInt(*value);
        } else {
            std::optional<float> value = ParseFloat(text);
            if (!value) {
                Log::Info(std::string("remote value ") + entry.key + " \"" + text + "\" is not a number; the values from it on are not applied");
                return applied;
            }
            entry.setFloat(*value);
        }
        ++applied;
    }
    Log::Info("Log complete");
    if (onRemoteConfigLoaded) onRemoteConfigLoaded();
    return applied;
}
