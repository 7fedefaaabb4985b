#pragma once
#include <string>

#include "platform/AnalyticsService.h"

// The desktop stand-in for the analytics service: each event is appended as one JSON line to
// <dir>/analytics.jsonl and written to the debug log as "[Analytics] name k=v ...". Without a directory
// (tests, the default before a front end installs one) only the log line is written. The dependency check
// answers at once with the configured status, so a tester can see the game without analytics.
class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(std::string dir = {}, DependencyStatus dependencies = DependencyStatus::Available);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

    const std::string& filePath() const { return path_; }

    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kLogPrefix = "[Analytics] ";

private:
    std::string path_;
    DependencyStatus dependencies_;
    bool collecting_ = true;
    bool warned_ = false;
};
