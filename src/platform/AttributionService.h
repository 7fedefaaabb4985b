#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The attribution service that measures installs and ad activity: named events with text values.
// Sending returns at once; delivery is the service's concern.
class AttributionService {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;
    virtual ~AttributionService() = default;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;

    static AttributionService& Current();
    static void Install(std::unique_ptr<AttributionService> service);
    static std::unique_ptr<AttributionService> MakeDefault();
};
