#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

// One local notification to deliver at a time.
struct LocalNotification {
    std::string title;
    std::string body;
    std::string group;  // the channel it goes to
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
    DateTime deliveryTime;  // local time
    bool repeating = false;
};

// The device's local notifications: channels, scheduling at a time, cancelling what is scheduled and
// dismissing what is shown.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual bool Initialized() const = 0;
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
    virtual void DismissAll() = 0;
    // Scheduled and not yet delivered, in scheduling order.
    virtual std::vector<LocalNotification> Pending() const = 0;

    static NotificationService& Current();
    static void Install(std::unique_ptr<NotificationService> service);
    static std::unique_ptr<NotificationService> MakeDefault();
};
