#include "platform/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include "platform/DataFile.h"
#include "platform/Log.h"

LocalNotifications::LocalNotifications(std::string dir) : path_(DataFile::In(dir, kFileName)) {}

void LocalNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    channels_ = channels;
    initialized_ = true;
    Write();
}

void LocalNotifications::Schedule(const LocalNotification& notification) {
    pending_.push_back(notification);
    Write();
}

void LocalNotifications::CancelAll() {
    if (pending_.empty()) return;
    pending_.clear();
    Write();
}

void LocalNotifications::Write() {
    if (path_.empty()) return;
    nlohmann::ordered_json channels = nlohmann::ordered_json::array();
    for (const NotificationChannel& c : channels_)
        channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}});
    nlohmann::ordered_json scheduled = nlohmann::ordered_json::array();
    for (const LocalNotification& n : pending_) {
        nlohmann::ordered_json entry = {{"deliveryTime", n.deliveryTime.ToString()},
                                        {"title", n.title},
                                        {"body", n.body},
                                        {"group", n.group},
                                        {"smallIcon", n.smallIcon},
                                        {"largeIcon", n.largeIcon},
                                        {"repeating", n.repeating}};
        if (n.badgeNumber) entry["badgeNumber"] = *n.badgeNumber;
        scheduled.push_back(std::move(entry));
    }
    const nlohmann::ordered_json file = {{"channels", channels}, {"scheduled", scheduled}};
    std::string error;
    if (!DataFile::WriteAtomically(path_, file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
                                   &error) &&
        !warned_) {
        warned_ = true;
        Log::Warning("scheduled notifications are not kept: " + error);
    }
}
