/*
 * Keeps reminders pending only while the player is away. Pausing or quitting schedules a fresh set
 * counted from the current time, and resuming or regaining focus clears both pending and displayed
 * ones. The channel is set up in Start, or on gaining focus if the service is not initialized by
 * then. The serialized days, times and messages decide what is scheduled.
 */
#include "services/MobileNotificationManager.h"

#include "platform/Clock.h"
#include "platform/FieldVisitor.h"
#include "platform/Log.h"
#include "platform/NotificationService.h"
#include "platform/Random.h"
#include "services/ServiceSettings.h"

void NotificationMessage::Fields(FieldVisitor& v) {
    v.Field("title", title);
    v.Field("body", body);
}

void MobileNotificationManager::Fields(FieldVisitor& v) {
    v.Field("days", days);
    v.Field("times", times);
    v.Field("messages", messages);
}

void MobileNotificationManager::InitializeChannel() {
    NotificationService& service = NotificationService::Current();
    // The service is initialized once, but old reminders are cleared on each call.
    if (!service.Initialized())
        service.Initialize({{ServiceSettings::Get().notificationChannelId, kChannelName, kChannelDescription}});
    ClearAll();
}

void MobileNotificationManager::ClearAll() {
    NotificationService& service = NotificationService::Current();
    // CancelAll covers reminders still to come, DismissAll those already displayed.
    service.CancelAll();
    service.DismissAll();
}

void MobileNotificationManager::Start() { InitializeChannel(); }

void MobileNotificationManager::ScheduleReminders() {
    const DateTime now = Clock::Now();
    const int s = static_cast<int>(now.TimeOfDay().TotalSeconds());
    Log::Info("currentSecondInDay " + std::to_string(s));
    // The random pick below needs at least one message to index.
    if (messages.empty()) return;
    NotificationService& service = NotificationService::Current();
    const std::string& channel = ServiceSettings::Get().notificationChannelId;
    for (int i = 0; i < days; ++i) {
        for (const Vector2& time : times) {
            const NotificationMessage& message = messages[Random::Range(0, static_cast<int>(messages.size()))];
            const int hour = static_cast<int>(time.x);
            const int minute = static_cast<int>(time.y);
            // Seconds from now to this time today, negative once it has passed. At 10:00 s is
            // 36000, so a time of 9:30 gives 34200 - 36000 = -1800.
            const int e = hour * 3600 + minute * 60 - s;
            // Only today can lie in the past. With e = -1800 day 0 is skipped, while day 1 gives
            // -1800 + 86400 = 84600 seconds, which is 9:30 tomorrow.
            if (i == 0 && e <= 0) continue;
            LocalNotification notification;
            notification.title = message.title;
            notification.body = message.body;
            // The same identifier that InitializeChannel registers; the two must stay equal.
            notification.group = channel;
            notification.smallIcon = kSmallIcon;
            notification.largeIcon = kLargeIcon;
            notification.deliveryTime = now.AddSeconds(e + i * 86400.0);
            service.Schedule(notification);
            Log::Info("SendNotification day " + std::to_string(i) + "," + std::to_string(hour) + "," +
                      std::to_string(minute));
        }
    }
}

// Pausing adds a set without cancelling first, relying on the return to the game having cleared
// the previous one.
void MobileNotificationManager::OnApplicationPause(bool paused) {
    if (paused) {
        Log::Info("RegisterNotification");
        ScheduleReminders();
        return;
    }
    if (!NotificationService::Current().Initialized()) return;
    Log::Info("CancelAllNotifications");
    ClearAll();
}

void MobileNotificationManager::OnApplicationFocus(bool focused) {
    if (!focused) return;
    if (!NotificationService::Current().Initialized())
        InitializeChannel();
    else
        ClearAll();
}

void MobileNotificationManager::OnApplicationQuit() {
    // A pause before the quit may already have scheduled a set; cancelling it first keeps each
    // reminder from arriving twice.
    NotificationService::Current().CancelAll();
    ScheduleReminders();
}
