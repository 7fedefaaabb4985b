#pragma once
#include <string>

#include "platform/AttributionService.h"

// The desktop stand-in for the attribution service: each event is appended as one JSON line to
// <dir>/attribution.jsonl and written to the debug log as "[Attribution] name k=v ...". Without a
// directory only the log line is written.
class LocalAttribution final : public AttributionService {
public:
    explicit LocalAttribution(std::string dir = {});
    void SendEvent(const std::string& name, const Values& values) override;

    const std::string& filePath() const { return path_; }

    static constexpr const char* kFileName = "attribution.jsonl";
    static constexpr const char* kLogPrefix = "[Attribution] ";

private:
    std::string path_;
    bool warned_ = false;
};
