#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/SingletonDontDestroy.h"

enum class TypeBird : int;

// The game's gateway to the analytics service: one operation per game event, each sending a named event
// with fixed parameter names. Until the analytics service is connected, events go to the debug log as
// "[Analytics] <event> <name>=<value> ...", and analyticsReady stays false, so only the events that are
// sent whatever the service's state go out.
class AnalyticsManager final : public SingletonDontDestroy<AnalyticsManager> {
public:
    COMPONENT_TYPE(AnalyticsManager)

    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Set once the analytics service is initialised; most events wait for it.
    bool analyticsReady = false;

    // The first-run story's three pages.
    void LogComic1() { Send("LogTrackComic1"); }
    void LogComic2() { Send("LogTrackComic2"); }
    void LogComic3() { Send("LogTrackComic3"); }
    // Sent whatever the service's state: the loading screen around the first map load, the practice skip.
    void LogStartLoading() { Send("LogTrackStartLoading1a"); }
    void LogEndLoading() { Send("LogTrackEndLoading1a"); }
    void LogSkipTraining() { Send("SkipTraining"); }
    // A launched animal is gone: its map, kind, 1-based launch number, launch angle and skill use.
    void LogInfoAnimal(int level, TypeBird animal, int index, int angle, bool usedSkill);

    // "007", "042", "215"; numbers above 999 read 999, negative ones "00" and the number.
    static std::string FormatLevel(int level);

    static constexpr const char* kLogPrefix = "[Analytics] ";

private:
    void Send(const std::string& event, const Parameters& parameters = {});
    void SendWhenReady(const std::string& event, const Parameters& parameters);
};
