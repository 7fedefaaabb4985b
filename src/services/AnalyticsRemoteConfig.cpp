// AnalyticsManager's start-up: connecting the analytics service, then fetching and applying remote values.
#include <charconv>
#include <cctype>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "core/ConfigParams.h"
#include "core/PlayerProgress.h"
#include "platform/AnalyticsService.h"
#include "platform/Log.h"
#include "platform/RemoteConfigService.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/CheatGame.h"
#include "services/ConsentManager.h"
#include "services/NetworkManager.h"

namespace {
// Returns a narrower view of the caller's characters, copying nothing, so the result lives no
// longer than the text behind it; a text of nothing but whitespace comes back empty. The cast is
// needed because std::isspace is undefined for negative char values, which bytes above 127 may be.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Kept as three outcomes because ApplyOne reacts differently to each: an out-of-range number costs
// only its own key, while a text that is no number ends the whole pass.
enum class Parsed { Number, OutOfRange, NotANumber };

// The value's 64-bit integer form; numbers past 64 bits are out of range, not malformed.
Parsed ParseInteger(std::string_view text, int64_t& value) {
    text = Trim(text);
    // std::from_chars accepts a leading minus but no plus, so "+5" would fail without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // This check comes before the range check because std::from_chars reports overflow even when
    // other characters follow the digits. "99999999999999999999" is consumed whole and is
    // OutOfRange; the same digits followed by "x" are NotANumber, and so is "12.5", where parsing
    // halts at the point.
    if (text.empty() || end != text.data() + text.size()) return Parsed::NotANumber;
    if (ec == std::errc::result_out_of_range) return Parsed::OutOfRange;
    return ec == std::errc() ? Parsed::Number : Parsed::NotANumber;
}

// A decimal number with '.' whatever the system's locale ("nan" and "inf" parse, and are out of range).
Parsed ParseFloat(std::string_view text, double& value) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // As in ParseInteger, the whole text must be consumed: "0,5" halts at the comma and is
    // NotANumber, while "1e999" is read to its end and is OutOfRange.
    if (text.empty() || end != text.data() + text.size()) return Parsed::NotANumber;
    if (ec == std::errc::result_out_of_range) return Parsed::OutOfRange;
    return ec == std::errc() ? Parsed::Number : Parsed::NotANumber;
}

PlayerProgress Progress() { return {}; }

// One remote key, the range its value must lie in and the setter of its stored setting; exactly one setter
// is set. Numbers outside [min, max] (NaN and infinities included) are refused; texts may hold at most max
// bytes, so a remote text cannot swell the settings file.
struct RemoteKey {
    const char* key;
    double min, max;
    void (*setInt)(int);
    void (*setFloat)(float);
    void (*setText)(const std::string&);
};

// Ranges: a switch is 0 or 1; levels and map counts stay within what a number of maps can mean; seconds
// within a day and hours within a year (longer waits overflow the date arithmetic they feed); the time
// scale stays above a crawl and at most twice the fast-forward; the aiming sensitivities stay positive.
constexpr double kSwitch = 1, kLevels = 100000, kDaySeconds = 86400, kYearHours = 8760;
constexpr double kTextBytes = 16384;

// The order matters: applying stops at the first key that is missing or does not parse.
const RemoteKey kRemoteKeys[] = {
    {"GDPR_GOOGLE", 0, 9999999, [](int v) { ConsentManager::SetGDPR_GOOGLE(v); }, nullptr, nullptr},
    {"MIN_LEVEL_NOT_SHOWINTERTITIAL", 0, kLevels, [](int v) { AdsManager::SetMinLevelInterstitial(v); }, nullptr,
     nullptr},
    {"MIN_LEVEL_NOT_BANNER", 0, kLevels, [](int v) { AdsManager::SetMinLevelBanner(v); }, nullptr, nullptr},
    {"TIME_SHOWREWARD_NOT_SHOWINTERTITIAL", 0, kDaySeconds,
     [](int v) { AdsManager::SetTimeRewardBlocksInterstitial(v); }, nullptr, nullptr},
    {"TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL", 0, kDaySeconds, [](int v) { AdsManager::SetInterstitialGap(v); },
     nullptr, nullptr},
    {"SHOW_BANNER_INGAME", 0, kSwitch, [](int v) { AdsManager::SetShowBannerInGame(v); }, nullptr, nullptr},
    {"TIME_FREE_SPIN", 0, kYearHours, [](int v) { Progress().SetTimeFreeSpin(v); },
     nullptr, nullptr},
    {"ACTIVE_TUT_NOT_USE_SKILL", 0, kSwitch,
     [](int v) { Progress().SetActiveTutNotUseSkill(v); }, nullptr, nullptr},
    {"PULL_BACK_TO_CONTROL", 0, kSwitch, [](int v) { Progress().SetPullBackToControl(v); },
     nullptr, nullptr},
    {"REMOTE_CAN_SELECT_CHAR_IF_LOSE", 0, kSwitch,
     [](int v) { Progress().SetCanSelectCharIfLose(v); }, nullptr, nullptr},
    {"SET_FREE_CLOSE_PANEL", 0, kSwitch, [](int v) { Progress().SetSetFreeClosePanel(v); },
     nullptr, nullptr},
    {"ROTATE_INPUT", 0.01, 100, nullptr, [](float v) { Progress().SetRotateInput(v); },
     nullptr},
    {"SPEED_INPUT", 0.01, 1000, nullptr, [](float v) { Progress().SetSpeedInput(v); },
     nullptr},
    {"MAX_LEVEL_NOT_SHOW_BUTTON_IN_WIN", 0, kLevels,
     [](int v) { Progress().SetMaxLevelNotShowButtonInWin(v); }, nullptr, nullptr},
    {"TIME_SCALE_IN_GAMEPLAY", 0.1, 10, nullptr,
     [](float v) { Progress().SetTimeScaleInGameplay(v); }, nullptr},
    {"ADS_GET_SKIN", 0, kSwitch, [](int v) { ConfigParams::Get().adsGetSkin.SetValue(v); }, nullptr, nullptr},
    {"HOURS_TO_RATE_AGAIN", 0, kYearHours, [](int v) { ConfigParams::Get().hoursToRateAgain.SetValue(v); }, nullptr,
     nullptr},
    {"OPEN_ADS_ENABLE", 0, kSwitch, [](int v) { AdsManager::SetOpenAdsEnable(v); }, nullptr, nullptr},
    {"TIME_PAUSE_SHOW_ADS", 0, kDaySeconds, [](int v) { AdsManager::SetTimePauseShowAds(v); }, nullptr, nullptr},
    {"LEVEL_RATE", 0, kTextBytes, nullptr, nullptr,
     [](const std::string& v) { Progress().SetLevelRate(v); }},
    {"DEVICE_CHEAT", 0, kTextBytes, nullptr, nullptr, [](const std::string& v) { CheatGame::SetDeviceCheat(v); }},
    {"LEVEL_RATE", 0, kTextBytes, nullptr, nullptr,
     [](const std::string& v) { ConfigParams::Get().levelRate.SetValue(v); }},
    {"MAX_MAP_CAN_PLAY_OFFLINE", 0, kLevels, [](int v) { NetworkManager::SetMaxMapCanPlayOffline(v); }, nullptr,
     nullptr},
};

// Keeps log lines short, since a refused text is over 16384 bytes long: 40 bytes are shown whole,
// 41 become the first 40 and three dots. Setters get the full text.
std::string Shown(const std::string& text) { return text.size() <= 40 ? text : text.substr(0, 40) + "..."; }

void WarnOutOfRange(const RemoteKey& entry, const std::string& text, const std::string& range) {
    Log::Warning(std::string("remote value ") + entry.key + " \"" + Shown(text) + "\" is outside " + range +
                 "; the stored value is kept");
}

std::string RangeText(const RemoteKey& entry) {
    std::ostringstream out;
    out << entry.min << " to " << entry.max;
    return out.str();
}

// Yes means the setter ran; Refused means the stored value stays and the pass goes on to the next
// key; Stop ends the pass at this key.
enum class Applied { Yes, Refused, Stop };

// Parses and range-checks one present value and calls its setter.
Applied ApplyOne(const RemoteKey& entry, const std::string& text) {
    // The setters are tried in the order text, integer, float. The float branch is simply what
    // remains, so it relies on the row having setFloat.
    if (entry.setText) {
        // Here max is a length in bytes, not a value: 16384 bytes pass and 16385 are refused. min
        // plays no part, so an empty text is stored too.
        if (static_cast<double>(text.size()) > entry.max) {
            WarnOutOfRange(entry, text, "the " + std::to_string(static_cast<long>(entry.max)) + "-byte limit");
            return Applied::Refused;
        }
        entry.setText(text);
        return Applied::Yes;
    }
    if (entry.setInt) {
        int64_t value = 0;
        const Parsed parsed = ParseInteger(text, value);
        if (parsed == Parsed::NotANumber) {
            Log::Info(std::string("remote value ") + entry.key + " \"" + Shown(text) +
                      "\" is not an integer; the values from it on are not applied");
            return Applied::Stop;
        }
        // The parse result has to be looked at as well as the value: on overflow std::from_chars
        // leaves value at its initial 0, which would pass for a row starting at 0. A switch takes
        // "1" and refuses "2".
        if (parsed == Parsed::OutOfRange || value < entry.min || value > entry.max) {
            WarnOutOfRange(entry, text, RangeText(entry));
            return Applied::Refused;
        }
        // The cast loses nothing, because the range check has passed and the widest integer row
        // ends at 9999999. A new row must keep its bounds within int.
        entry.setInt(static_cast<int>(value));
        return Applied::Yes;
    }
    double value = 0;
    const Parsed parsed = ParseFloat(text, value);
    if (parsed == Parsed::NotANumber) {
        Log::Info(std::string("remote value ") + entry.key + " \"" + Shown(text) +
                  "\" is not a number; the values from it on are not applied");
        return Applied::Stop;
    }
    // NaN fails both comparisons, so it is refused here too.
    if (parsed == Parsed::OutOfRange || !(value >= entry.min && value <= entry.max)) {
        WarnOutOfRange(entry, text, RangeText(entry));
        return Applied::Refused;
    }
    // Narrowed only after the check, which is made in double, so the bounds are compared before
    // any rounding to float.
    entry.setFloat(static_cast<float>(value));
    return Applied::Yes;
}
}  // namespace

// Starts a chain in which each step begins in the callback of the one before: dependencies,
// defaults, fetch, activation, applying. These callbacks hold a Ref and ask it again on arrival,
// because the manager may be gone by then; a null answer ends the chain quietly.
void AnalyticsManager::Start() {
    Ref<AnalyticsManager> self(this);
    AnalyticsService::Current().CheckAndFixDependencies([self](DependencyStatus status) {
        AnalyticsManager* manager = self.Get();
        if (!manager) return;
        // Any other status ends the start-up here: analyticsReady is not set and InitRemoteConfig
        // is not called, so the stored settings stay in force.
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
    // The map of defaults is empty and the task's result is not looked at, so the fetch follows
    // whatever the outcome.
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

// The task's result only picks the log line. What happens next depends on the service's own record
// of the last fetch: Success alone goes on to ActivateAndApply, and the other statuses leave the
// settings as they are.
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
    // The values are read inside the callback, so that the reading waits for the activation to
    // finish.
    RemoteConfigService::Current().Activate([self](TaskResult) {
        AnalyticsManager* manager = self.Get();
        if (!manager) return;
        RemoteConfigService& service = RemoteConfigService::Current();
        Log::Info("Remote data loaded and ready (last fetch time " + service.Info().fetchTime.ToString() + ").");
        manager->ApplyRemoteValues(service.AllValues());
    });
}

// Returns how many setters ran. Settings are written one by one and are not rolled back: if the
// third key is missing, the first two keep their new values, the result is 2 when both were in
// range, and onRemoteConfigLoaded is not called. LEVEL_RATE has two rows, so it counts twice when
// it fits.
int AnalyticsManager::ApplyRemoteValues(const std::map<std::string, std::string>& values) {
    int applied = 0;
    for (const RemoteKey& entry : kRemoteKeys) {
        auto it = values.find(entry.key);
        if (it == values.end()) {
            Log::Info(std::string("remote value ") + entry.key + " is missing; the values after it are not applied");
            return applied;
        }
        const Applied result = ApplyOne(entry, it->second);
        // "on" for SHOW_BANNER_INGAME ends the pass here, while "2" is refused, adds nothing to
        // the count and lets TIME_FREE_SPIN follow.
        if (result == Applied::Stop) return applied;
        if (result == Applied::Yes) ++applied;
    }
    Log::Info("Log complete");
    // Reached only when each row was found and parsed, though some values may have been refused.
    // It runs after the last setter, so the listener can read the new settings.
    if (onRemoteConfigLoaded) onRemoteConfigLoaded();
    return applied;
}
