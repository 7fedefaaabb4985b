// The remote configuration file (remote_config.json) fetched, activated and applied to the stored settings
// the game reads: any bytes give a failed fetch or applied values, never a crash, and whatever lands in the
// settings lies inside the range of its key.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzScratch.h"
#include "core/ConfigParams.h"
#include "platform/Engine.h"
#include "platform/LocalRemoteConfig.h"
#include "platform/Log.h"
#include "platform/PlatformComponents.h"
#include "platform/Settings.h"
#include "services/AnalyticsManager.h"
#include "shell/GameComponents.h"

namespace {
void CheckInt(const char* key, int min, int max) {
    const Settings& s = Settings::Current();
    if (!s.HasKey(key)) return;
    const int v = s.GetInt(key, min);
    if (v < min || v > max) std::abort();
}

void CheckFloat(const char* key, float min, float max) {
    const Settings& s = Settings::Current();
    if (!s.HasKey(key)) return;
    const float v = s.GetFloat(key, min);
    if (!(v >= min && v <= max)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One engine for the whole run: the managers the setters reach are made in it on first use.
    static Engine* engine = [] {
        Log::SetSink([](Log::Level, const std::string&) {});
        RegisterPlatformComponents();
        RegisterGameComponents();
        return new Engine();
    }();
    (void)engine;
    FuzzWriteOnly(LocalRemoteConfig::kFileName, data, size);
    Settings::Current().DeleteAll();
    LocalRemoteConfig remote(FuzzScratchDir());
    TaskResult fetched = TaskResult::Canceled;
    remote.Fetch(0, [&fetched](TaskResult r) { fetched = r; });
    if (fetched != TaskResult::Completed) return 0;
    remote.Activate(nullptr);
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    if (!analytics) std::abort();
    analytics->ApplyRemoteValues(remote.AllValues());
    CheckInt("GDPR_GOOGLE", 0, 9999999);
    CheckInt("TIME_FREE_SPIN", 0, 8760);
    CheckInt("HOURS_TO_RATE_AGAIN", 0, 8760);
    CheckInt("SHOW_BANNER_INGAME", 0, 1);
    CheckInt("MAX_MAP_CAN_PLAY_OFFLINE", 0, 100000);
    CheckFloat("TIME_SCALE_IN_GAMEPLAY", 0.1f, 10);
    CheckFloat("ROTATE_INPUT", 0.01f, 100);
    if (ConfigParams::Get().levelRate.GetValue().size() > 16384) std::abort();
    return 0;
}
