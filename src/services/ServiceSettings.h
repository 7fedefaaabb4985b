#pragma once
#include <string>

// The game's configuration for its outside services, from the resource "Settings/Services": the ad
// network's application key, the consent service's test device (a hashed device id for which the
// service simulates a player in the European Economic Area) and the notification channel's identifier.
struct ServiceSettings {
    std::string adAppKey;
    std::string consentTestDeviceId;
    std::string notificationChannelId = "Reminder";

    // Read once; a missing or broken file is logged and leaves the texts empty (the channel keeps its
    // default).
    static const ServiceSettings& Get();

    static constexpr const char* kResourcePath = "Settings/Services";
};
