/*
 * Sends each analytics event to the log and then, if a path is set, to a file, unless collection
 * is switched off.
 */
#include "platform/LocalAnalytics.h"

#include "platform/DataFile.h"
#include "platform/Log.h"

LocalAnalytics::LocalAnalytics(std::string dir, DependencyStatus dependencies)
    : path_(DataFile::In(dir, kFileName)), dependencies_(dependencies) {}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Runs before this call returns, so the caller must be ready for its callback by then.
    if (done) done(dependencies_);
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    if (!collecting_) return;
    Log::Info(kLogPrefix + DescribeEvent(name, parameters));
    if (path_.empty()) return;
    std::string error;
    if (!DataFile::AppendLine(path_, EventJsonLine(name, parameters), &error) && !warned_) {
        // Once: a full disk must not flood the log with one line per event.
        warned_ = true;
        Log::Warning("analytics events are not kept: " + error);
    }
}
