/*
 * Maps dependency statuses to names and back through one table indexed by the enum's value, and
 * hands access to the current service to a slot kept per service type; MakeDefault builds the
 * local implementation.
 */
#include "platform/AnalyticsService.h"

#include <array>

#include "platform/LocalAnalytics.h"
#include "platform/ServiceSlot.h"

namespace {
// The order must match DependencyStatus, since a status's position here is its numeric value.
constexpr std::array<const char*, 8> kNames{"Available",          "UnavailableDisabled",
                                            "UnavailableInvalid", "UnavailableMissing",
                                            "UnavailablePermission", "UnavailableUpdateRequired",
                                            "UnavailableUpdating", "UnavailableOther"};
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    const auto index = static_cast<size_t>(status);
    return index < kNames.size() ? kNames[index] : "UnavailableOther";
}

bool ParseDependencyStatus(const std::string& name, DependencyStatus& out) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) {
            // Written on a match only, so an unknown name leaves the caller's value as it was.
            out = static_cast<DependencyStatus>(i);
            return true;
        }
    return false;
}

AnalyticsService& AnalyticsService::Current() { return ServiceSlot<AnalyticsService>::Get(); }
void AnalyticsService::Install(std::unique_ptr<AnalyticsService> service) {
    ServiceSlot<AnalyticsService>::Install(std::move(service));
}
std::unique_ptr<AnalyticsService> AnalyticsService::MakeDefault() { return std::make_unique<LocalAnalytics>(); }
