/*
 * Checks when reminders are scheduled and cancelled as the game is paused, resumed and quit. The
 * clock and the list of times decide the result: pausing schedules what is left of today plus six
 * full days, and resuming clears it.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "platform/Clock.h"
#include "platform/LocalNotifications.h"
#include "services/MobileNotificationManager.h"

namespace {

class Reminders : public ServicesFixture {
protected:
    Reminders() {
        auto local = std::make_unique<LocalNotifications>();
        // Ownership moves to the service below; this pointer is kept to read the pending list.
        notifications = local.get();
        NotificationService::Install(std::move(local));
    }
    MobileNotificationManager& Manager(std::vector<Vector2> times) {
        MobileNotificationManager* manager = MobileNotificationManager::Instance();
        // Each pair is an hour and a minute, so {19, 30} is 19:30. Times and messages are filled
        // in before the frame that starts the manager.
        manager->times = std::move(times);
        manager->messages = {{"Zorbel Hop", "Come back"}, {"Zorbel Hop", "New maps wait"}};
        Frames(1);
        return *manager;
    }
    LocalNotifications* notifications;
};

TEST_F(Reminders, TodaysPassedTimesAreSkippedAndLaterDaysGetThemAll) {
    Clock::Set(DateTime::FromParts(2024, 6, 1, 20, 0, 0, DateTimeKind::Utc));
    Manager({{8, 0}, {19, 0}});
    engine.ApplicationPause(true);
    const auto pending = notifications->Pending();
    // At 20:00 both of today's times have passed, which leaves two times on each of six days, June
    // 2 to June 7.
    ASSERT_EQ(pending.size(), 12u);
    EXPECT_EQ(pending.front().deliveryTime.ToString(), "2024-06-02 08:00:00");
    EXPECT_EQ(pending[1].deliveryTime.ToString(), "2024-06-02 19:00:00");
    EXPECT_EQ(pending.back().deliveryTime.ToString(), "2024-06-07 19:00:00");
    for (const LocalNotification& n : pending) {
        EXPECT_EQ(n.group, "Reminder");
        EXPECT_EQ(n.smallIcon, "icon_0");
        EXPECT_EQ(n.largeIcon, "icon_1");
        EXPECT_FALSE(n.repeating);
        EXPECT_FALSE(n.badgeNumber);
    }
}

TEST_F(Reminders, LaterTimesOfTodayAreKept) {
    Clock::Set(DateTime::FromParts(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc));
    Manager({{8, 0}, {19, 30}});
    engine.ApplicationPause(true);
    const auto pending = notifications->Pending();
    // At 12:00 only 19:30 is left today: 1 + 6 * 2 = 13.
    ASSERT_EQ(pending.size(), 13u);
    EXPECT_EQ(pending.front().deliveryTime.ToString(), "2024-06-01 19:30:00");
}

TEST_F(Reminders, ComingBackCancelsThemAndQuittingSchedulesAfresh) {
    Manager({{8, 0}, {19, 0}});
    EXPECT_TRUE(notifications->Initialized());
    engine.ApplicationPause(true);
    EXPECT_FALSE(notifications->Pending().empty());
    engine.ApplicationPause(false);
    EXPECT_TRUE(notifications->Pending().empty());
    engine.ApplicationPause(true);
    // Thirteen are already pending from the pause, so quitting has to replace them; adding to them
    // would give 26.
    engine.ApplicationQuit();
    EXPECT_EQ(notifications->Pending().size(), 13u);  // 12:00 now: today's 19:00 and six days of two
}

}  // namespace
