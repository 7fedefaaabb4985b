#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/EventParameter.h"
#include "platform/Subject.h"

// What the analytics service needs on this device, as its dependency check reports it.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);
// False for an unknown name.
bool ParseDependencyStatus(const std::string& name, DependencyStatus& out);

// A push message received through the service's messaging half.
struct PushMessage {
    std::string from;
    std::string messageId;
    std::vector<std::pair<std::string, std::string>> data;
};

// The analytics service (with its push messaging): named events with text, integer and float parameters.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // Checks, and repairs where it can, what the service needs; answers on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    // May throw when the service rejects the event.
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;

    Subject<PushMessage> messageReceived;
    Subject<std::string> tokenReceived;

    static AnalyticsService& Current();
    static void Install(std::unique_ptr<AnalyticsService> service);
    static std::unique_ptr<AnalyticsService> MakeDefault();
};
