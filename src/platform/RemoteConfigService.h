#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/DateTime.h"

// How an asynchronous call of the service ended.
enum class TaskResult { Completed, Faulted, Canceled };

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

// What the service knows of its last fetch.
struct RemoteFetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    DateTime fetchTime;         // universal time of the last successful fetch
    DateTime throttledEndTime;  // when a throttled service takes fetches again
};

// The remote configuration service: in-app defaults, fetch, activate, and the active values by key, each
// as text. Completions are delivered on the main thread.
class RemoteConfigService {
public:
    using Values = std::map<std::string, std::string>;
    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(const Values& defaults, std::function<void(TaskResult)> done) = 0;
    // Fetches values newer than cacheAgeSeconds (0: always ask the server); they wait for Activate.
    virtual void Fetch(double cacheAgeSeconds, std::function<void(TaskResult)> done) = 0;
    virtual void FetchAndActivate(std::function<void(TaskResult)> done) = 0;
    virtual void Activate(std::function<void(TaskResult)> done) = 0;
    virtual RemoteFetchInfo Info() const = 0;
    // The active values: fetched ones over the defaults.
    virtual Values AllValues() const = 0;

    static RemoteConfigService& Current();
    static void Install(std::unique_ptr<RemoteConfigService> service);
    static std::unique_ptr<RemoteConfigService> MakeDefault();
};
