/*
 * Keeps notification channels and scheduled notifications in memory and mirrors them to a JSON
 * file. The constructor reads the file back, and Initialize, Schedule and CancelAll change the
 * lists and then have Write save both in full. Reading is all or nothing: one bad entry discards
 * the whole file's content, while a failed save leaves the lists in memory as they are.
 */
#include "platform/LocalNotifications.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "platform/DataFile.h"
#include "platform/Log.h"

namespace {
// "yyyy-MM-dd HH:mm:ss" as the file writes it, nothing else.
std::optional<DateTime> ParseDeliveryTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char end = 0;
    // The trailing %c catches extra text: a clean time converts exactly 6 fields, and one more
    // character after the seconds makes it 7 and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &end) != 6)
        return std::nullopt;
    // The text carries no zone, so it is taken as local time.
    const DateTime time = DateTime::FromParts(y, mo, d, h, mi, s, DateTimeKind::Local);
    // FromParts clamps; a text that does not come back the same named no real time.
    if (time.ToString() != text) return std::nullopt;
    return time;
}

// Throws for a missing or non-text member, which makes Read drop the whole file; an empty text is
// accepted.
std::string TextMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        throw std::invalid_argument(std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
}
}  // namespace

LocalNotifications::LocalNotifications(std::string dir) : path_(DataFile::In(dir, kFileName)) {
    Read();
}

void LocalNotifications::Read() {
    if (path_.empty()) return;
    std::string error;
    std::optional<std::string> text = DataFile::Read(path_, &error);
    if (!text) {
        if (!error.empty()) Log::Warning("scheduled notifications not read: " + error);
        return;
    }
    const nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
    // Entries collect in local lists and reach the members only after the last one has passed, so
    // an error midway cannot leave half a schedule.
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> pending;
    try {
        // A missing list comes back as null, which is not an array, so it is refused just like one
        // of the wrong type.
        if (!file.is_object() || !file.value("channels", nlohmann::json()).is_array() ||
            !file.value("scheduled", nlohmann::json()).is_array())
            throw std::invalid_argument("not an object with \"channels\" and \"scheduled\" lists");
        for (const nlohmann::json& c : file["channels"]) {
            if (!c.is_object()) throw std::invalid_argument("a channel is not an object");
            channels.push_back({TextMember(c, "id"), TextMember(c, "name"), TextMember(c, "description")});
        }
        for (const nlohmann::json& n : file["scheduled"]) {
            if (!n.is_object()) throw std::invalid_argument("a notification is not an object");
            LocalNotification notification;
            const std::optional<DateTime> time = ParseDeliveryTime(TextMember(n, "deliveryTime"));
            if (!time) throw std::invalid_argument("a delivery time is not yyyy-MM-dd HH:mm:ss");
            notification.deliveryTime = *time;
            notification.title = TextMember(n, "title");
            notification.body = TextMember(n, "body");
            notification.group = TextMember(n, "group");
            notification.smallIcon = TextMember(n, "smallIcon");
            notification.largeIcon = TextMember(n, "largeIcon");
            // May be left out, which means false; a value that is not a boolean throws and is
            // caught below.
            notification.repeating = n.value("repeating", false);
            // Write omits the badge when there is none, so its absence is fine. The range is
            // checked before the conversion to int, and 3.0 is refused because it is not an
            // integer in JSON.
            if (auto badge = n.find("badgeNumber"); badge != n.end()) {
                if (!badge->is_number_integer() || *badge < 0 || *badge > 9999)
                    throw std::invalid_argument("a badge number is not 0 to 9999");
                notification.badgeNumber = badge->get<int>();
            }
            pending.push_back(std::move(notification));
        }
    } catch (const std::exception& e) {
        Log::Warning(path_ + ": " + e.what() + "; the scheduled notifications start empty");
        // The file itself stays untouched until the next Write replaces it.
        return;
    }
    channels_ = std::move(channels);
    pending_ = std::move(pending);
}

void LocalNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    // Replaces the channels read from the file but keeps the pending notifications, so an earlier
    // schedule survives initialization.
    channels_ = channels;
    initialized_ = true;
    Write();
}

void LocalNotifications::Schedule(const LocalNotification& notification) {
    // Nothing is merged: scheduling the same notification twice keeps two entries.
    pending_.push_back(notification);
    Write();
}

void LocalNotifications::CancelAll() {
    // With nothing pending the file is not rewritten, so one that Read refused also stays as it
    // is.
    if (pending_.empty()) return;
    pending_.clear();
    Write();
}

void LocalNotifications::Write() {
    if (path_.empty()) return;
    // The ordered type keeps members in the order written here, which makes the file easier to
    // read.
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
    // Invalid UTF-8 in a title or body is written as a replacement character; the default handler
    // would throw here.
    if (!DataFile::WriteAtomically(path_, file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
                                   &error) &&
        !warned_) {
        // Only the first failed save is reported, though each later change still tries to write.
        warned_ = true;
        Log::Warning("scheduled notifications are not kept: " + error);
    }
}
