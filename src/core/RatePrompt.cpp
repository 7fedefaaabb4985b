/*
 * Answers whether the rating request may open, using two settings keys and two configuration
 * values. ShouldOpen tests the rated flag, then the waiting time, then the map list. Its time
 * check may itself write a starting time to the settings.
 */
#include "core/RatePrompt.h"

#include <string>

#include "core/ConfigParams.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Settings.h"

bool RatePrompt::IsMapListed(std::string_view levelRate, int mapNumber) {
    std::string entry = ",";
    entry += std::to_string(mapNumber);
    entry += ',';
    return levelRate.find(entry) != std::string_view::npos;
}

DateTime RatePrompt::GetTimeToPopup() {
    Settings& settings = Settings::Current();
    if (settings.HasKey(kTimeKey)) {
        if (auto stored = DateTime::FromBinaryText(settings.GetString(kTimeKey))) return *stored;
        Log::Warning(std::string("rate prompt: stored ") + kTimeKey +
                     " is not a date; starting the wait again");
    }
    // With 24 hours configured the stored time is 25 hours ago, so adding 24 in ShouldOpen still
    // lands an hour in the past.
    const DateTime time = Clock::Now().AddHours(-(ConfigParams::Get().hoursToRateAgain.GetValue() + 1));
    SetTimeToPopup(time);
    return time;
}

void RatePrompt::SetTimeToPopup(DateTime time) {
    Settings::Current().SetString(kTimeKey, time.ToBinaryText());
}

bool RatePrompt::IsRated() {
    // The key's presence is the flag, whatever its value, so SetRated(false) deletes it.
    return Settings::Current().HasKey(kIsRatedKey);
}

void RatePrompt::SetRated(bool rated) {
    if (rated)
        Settings::Current().SetInt(kIsRatedKey, 1);
    else
        Settings::Current().DeleteKey(kIsRatedKey);
}

bool RatePrompt::ShouldOpen(int mapNumber) {
    if (IsRated()) return false;
    const int hours = ConfigParams::Get().hoursToRateAgain.GetValue();
    if (Clock::Now() < GetTimeToPopup().AddHours(hours)) return false;
    return IsMapListed(ConfigParams::Get().levelRate.GetValue(), mapNumber);
}
