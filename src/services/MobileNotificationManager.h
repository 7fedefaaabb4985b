#pragma once
#include <string>
#include <vector>

#include "core/SingletonDontDestroy.h"
#include "platform/Vec.h"

class FieldVisitor;

// One reminder text.
struct NotificationMessage {
    std::string title = "Zorbel Hop";
    std::string body;
    void Fields(FieldVisitor& v);
};

// Reminders for the coming days, scheduled whenever the game goes to the background or quits and
// cancelled when it comes back.
class MobileNotificationManager final : public SingletonDontDestroy<MobileNotificationManager> {
public:
    COMPONENT_TYPE(MobileNotificationManager)

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // For each of `days` days from today, one reminder per (hour, minute) of `times` with a random
    // message; today's times already passed are skipped.
    void ScheduleReminders();

    int days = 7;
    std::vector<Vector2> times;  // (hour, minute); the whole part of each is used
    std::vector<NotificationMessage> messages;

    static constexpr const char* kChannelName = "Zorbel trek";
    static constexpr const char* kChannelDescription = "Zorbel trek notifications";
    static constexpr const char* kSmallIcon = "icon_0";
    static constexpr const char* kLargeIcon = "icon_1";

private:
    void InitializeChannel();
    static void ClearAll();
};
