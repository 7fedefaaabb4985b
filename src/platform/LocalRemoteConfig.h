#pragma once
#include <string>

#include "platform/RemoteConfigService.h"

// The desktop stand-in for the remote configuration service. A fetch reads <dir>/remote_config.json, one
// JSON object of key to value (texts as they stand, numbers and booleans in their JSON form); a missing or
// broken file fails the fetch (the reason logged), as an unreachable server would. Without a directory a
// fetch succeeds with no values.
class LocalRemoteConfig final : public RemoteConfigService {
public:
    explicit LocalRemoteConfig(std::string dir = {});

    void SetDefaults(const Values& defaults, std::function<void(TaskResult)> done) override;
    void Fetch(double cacheAgeSeconds, std::function<void(TaskResult)> done) override;
    void FetchAndActivate(std::function<void(TaskResult)> done) override;
    void Activate(std::function<void(TaskResult)> done) override;
    RemoteFetchInfo Info() const override { return info_; }
    Values AllValues() const override;

    const std::string& filePath() const { return path_; }
    static constexpr const char* kFileName = "remote_config.json";

private:
    bool ReadFile(Values& out, std::string& error, bool& missing) const;

    std::string path_;
    Values defaults_, fetched_, active_;
    bool hasFetched_ = false;
    RemoteFetchInfo info_;
};
