/*
 * Serves remote configuration from a local JSON file through three sets of values: defaults,
 * fetched and active. Fetch fills the fetched set, Activate copies it to the active one, and
 * AllValues lays the active values over the defaults, so fetched values stay unseen until
 * activated. Callbacks run before the call that took them returns.
 */
#include "platform/LocalRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/DataFile.h"
#include "platform/Log.h"

LocalRemoteConfig::LocalRemoteConfig(std::string dir) : path_(DataFile::In(dir, kFileName)) {}

void LocalRemoteConfig::SetDefaults(const Values& defaults, std::function<void(TaskResult)> done) {
    defaults_ = defaults;
    if (done) done(TaskResult::Completed);
}

bool LocalRemoteConfig::ReadFile(Values& out, std::string& error, bool& missing) const {
    if (path_.empty()) return true;  // a server without values
    std::optional<std::string> text = DataFile::Read(path_, &error);
    if (!text) {
        // Read leaves the error empty when the file does not exist, so the caller must pass in an
        // empty one.
        missing = error.empty();
        if (missing) error = path_ + ": no such file";
        return false;
    }
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = path_ + ": not a JSON object of remote values";
        return false;
    }
    // Texts are stored without quotes and other values as their JSON text, so "a" becomes a, 5
    // becomes 5 and true becomes true.
    for (const auto& [key, value] : json.items()) out[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return true;
}

void LocalRemoteConfig::Fetch(double, std::function<void(TaskResult)> done) {
    Values values;
    std::string error;
    bool missing = false;
    if (!ReadFile(values, error, missing)) {
        // No file is the usual desktop case (no server); a broken one is the tester's mistake.
        Log::Write(missing ? Log::Level::Info : Log::Level::Warning, "remote configuration fetch failed: " + error);
        // Values from an earlier fetch and its fetch time are kept.
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        if (done) done(TaskResult::Faulted);
        return;
    }
    fetched_ = std::move(values);
    hasFetched_ = true;
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.fetchTime = Clock::UtcNow();
    if (done) done(TaskResult::Completed);
}

void LocalRemoteConfig::Activate(std::function<void(TaskResult)> done) {
    // Before the first successful fetch there is nothing to copy, and the active set stays as it
    // was.
    if (hasFetched_) active_ = fetched_;
    if (done) done(TaskResult::Completed);
}

void LocalRemoteConfig::FetchAndActivate(std::function<void(TaskResult)> done) {
    // Capturing this is sound because Fetch runs the callback before returning.
    Fetch(0, [this, done](TaskResult fetched) {
        if (fetched != TaskResult::Completed) {
            if (done) done(fetched);
            return;
        }
        Activate(done);
    });
}

RemoteConfigService::Values LocalRemoteConfig::AllValues() const {
    Values all = defaults_;
    // Active values win over defaults: defaults a=1, b=2 with active b=3 give a=1, b=3.
    for (const auto& [key, value] : active_) all[key] = value;
    return all;
}
