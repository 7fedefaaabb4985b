#pragma once
#include <string_view>

#include "platform/DateTime.h"

// When the rating request may open after a win: the player has not rated yet, hoursToRateAgain hours have
// passed since the last prompt, and the map is listed in levelRate (",9,22," lists 9 and 22, not 2).
class RatePrompt {
public:
    static constexpr const char* kIsRatedKey = "IsRated";
    static constexpr const char* kTimeKey = "TimeToPopupRateUs";

    static bool ShouldOpen(int mapNumber);
    static bool IsMapListed(std::string_view levelRate, int mapNumber);

    // The stored time of the last prompt. With none stored (or an unreadable one), a time hoursToRateAgain +
    // 1 hours ago is stored and returned, so the first eligible win can show the prompt.
    static DateTime GetTimeToPopup();
    static void SetTimeToPopup(DateTime time);
    static bool IsRated();
    static void SetRated(bool rated);
};
