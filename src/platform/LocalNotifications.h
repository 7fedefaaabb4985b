#pragma once
#include <string>

#include "platform/NotificationService.h"

// The desktop stand-in for local notifications: the channels and the scheduled notifications are kept in
// <dir>/notifications.json (rewritten after each change; in memory only without a directory), so a tester
// can read what a phone would show and when. Nothing is delivered on the desktop. As on a phone, what was
// scheduled stays scheduled while the game is closed: the file is read back when the service is made (one
// that cannot be read is reported and replaced at the next change).
class LocalNotifications final : public NotificationService {
public:
    explicit LocalNotifications(std::string dir = {});

    bool Initialized() const override { return initialized_; }
    void Initialize(const std::vector<NotificationChannel>& channels) override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    void DismissAll() override {}
    std::vector<LocalNotification> Pending() const override { return pending_; }

    const std::string& filePath() const { return path_; }
    static constexpr const char* kFileName = "notifications.json";

private:
    void Read();
    void Write();

    std::string path_;
    bool initialized_ = false;
    bool warned_ = false;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> pending_;
};
