/*
 * Reads and writes the player's counters through the VData store, and keeps three values in
 * process memory besides: the session number and the two A/B texts. Those three share one mutex,
 * are filled by the first read that finds something, and then stay fixed until ResetState. Their
 * readers call SdkCoreState::Touch first, so that the reset is registered before there is anything
 * to forget.
 */
#include "sdk/core/PlayerParams.h"

#include <mutex>
#include <optional>

#include "sdk/core/SdkCoreState.h"
#include "sdk/core/VData.h"
#include "sdk/core/VDeviceInfo.h"
#include "sdk/core/VantorConfig.h"

namespace {
struct Remembered {
    std::mutex mutex;  // also what a reader waits on while the A/B value is being built
    std::optional<std::string> abTestVariable;
    std::optional<std::string> abTestValue;
    int sessionId = -1;
};
Remembered& State() {
    static Remembered state;
    return state;
}
}  // namespace

std::string PlayerParams::AccountID() {
    return VData::Instance()->GetOrDefault<std::string>(kAccountIdKey, VDeviceInfo::DeviceId());
}

DateTime PlayerParams::FirstLoginDate() {
    return VData::Instance()->GetOrDefault<DateTime>(kFirstLoginDateKey, VDeviceInfo::FirstLogInDateTime());
}

int PlayerParams::MaxPassedLevel() { return VData::Instance()->GetOrSet<int32_t>(kMaxLevelKey, 0); }

void PlayerParams::SetMaxPassedLevel(int level) {
    // One locked update, so two threads raising it at once keep the greater value.
    VData::Instance()->Compute<int32_t>(kMaxLevelKey,
                                        [level](bool has, int32_t current) { return has && current >= level ? current : level; });
}

int PlayerParams::InterstitialAdCount() { return VData::Instance()->GetOrSet<int32_t>(kInterstitialAdCountKey, 0); }
void PlayerParams::SetInterstitialAdCount(int count) { VData::Instance()->Save<int32_t>(kInterstitialAdCountKey, count); }
int PlayerParams::RewardAdCount() { return VData::Instance()->GetOrSet<int32_t>(kRewardAdCountKey, 0); }
void PlayerParams::SetRewardAdCount(int count) { VData::Instance()->Save<int32_t>(kRewardAdCountKey, count); }

int PlayerParams::SessionId() {
    SdkCoreState::Touch();
    Remembered& s = State();
    std::lock_guard guard(s.mutex);
    // A negative number means not counted yet. The mutex stays held across the update, so threads
    // racing for the first read raise the count once: a stored 4 becomes 5 for all of them, and an
    // empty store gives 1.
    if (s.sessionId < 0)
        s.sessionId = VData::Instance()->Compute<int32_t>(kSessionKey, [](bool has, int32_t current) {
            return (has ? current : 0) + 1;
        });
    return s.sessionId;
}

std::string PlayerParams::AbTestingVariable() {
    SdkCoreState::Touch();
    Remembered& s = State();
    std::lock_guard guard(s.mutex);
    if (s.abTestVariable) return *s.abTestVariable;
    std::optional<std::string> running = VantorConfig::RunningAbTesting();
    // Absence is not remembered, so a later call asks again and can pick up a test that has
    // arrived since.
    if (!running) return {};
    s.abTestVariable = *running;
    return *running;
}

std::string PlayerParams::AbTestingValue() {
    SdkCoreState::Touch();
    Remembered& s = State();
    std::lock_guard guard(s.mutex);
    if (s.abTestValue) return *s.abTestValue;
    std::vector<ConfigObject> configs = VantorConfig::TestingConfigs();
    if (configs.empty()) return {};
    std::string value;
    // Each config adds its name, a colon, its value and an underscore, and pop_back drops the last
    // underscore: a with 1 and b with 2 give "a:1_b:2". The empty list has already returned, so
    // there is a character to drop.
    for (const ConfigObject& c : configs) value += c.Name + ":" + c.ValueText() + "_";
    value.pop_back();
    s.abTestValue = value;
    return value;
}

// Drops the in-memory copies only; with -1 back in place, the next SessionId call counts the
// stored number up again.
void PlayerParams::ResetState() {
    Remembered& s = State();
    std::lock_guard guard(s.mutex);
    s.abTestVariable.reset();
    s.abTestValue.reset();
    s.sessionId = -1;
}
