#pragma once
#include <string>

#include "core/SingletonDontDestroy.h"

// The game's gateway to the analytics service: one operation per game event, each sending a named event.
// Until the analytics service is connected, events go to the debug log as "[Analytics] <event name>".
class AnalyticsManager final : public SingletonDontDestroy<AnalyticsManager> {
public:
    COMPONENT_TYPE(AnalyticsManager)

    // The first-run story's three pages.
    void LogComic1() { Send("LogTrackComic1"); }
    void LogComic2() { Send("LogTrackComic2"); }
    void LogComic3() { Send("LogTrackComic3"); }
    // The loading screen around the first map load.
    void LogStartLoading() { Send("LogTrackStartLoading1a"); }
    void LogEndLoading() { Send("LogTrackEndLoading1a"); }

    static constexpr const char* kLogPrefix = "[Analytics] ";

private:
    void Send(const std::string& event);
};
