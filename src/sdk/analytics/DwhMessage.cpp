/*
 * Gathers the members common to the warehouse records and turns a finished record into JSON and an
 * envelope. Construction reads the player, device and retention state once and draws a sequence
 * number; ToJson later writes those stored values and then calls the kind's WriteFields. Wrap
 * joins class name, address and JSON text, so later changes to the record do not reach the
 * envelope.
 */
#include "sdk/analytics/DwhMessage.h"

#include <nlohmann/json.hpp>

#include "sdk/analytics/DataWrapper.h"
#include "sdk/analytics/RetentionCounter.h"
#include "sdk/core/PlayerParams.h"
#include "sdk/core/VData.h"
#include "sdk/core/VDeviceInfo.h"
#include "sdk/core/VTime.h"
#include "sdk/core/VantorSettings.h"

namespace {
// Assigning to a name that exists replaces its value, which lets a kind override a common member;
// ordered_json keeps the members in the order they were first written.
class JsonWriter final : public DwhMessage::Writer {
public:
    void Text(const char* name, const std::string& value) override { json[name] = value; }
    void Integer(const char* name, int64_t value) override { json[name] = value; }
    void Float(const char* name, double value) override { json[name] = value; }
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
};
}  // namespace

DwhMessage::DwhMessage(const char* className, const char* path, int64_t clientCreateDate)
    : abTestingValue(TrimIfTooLong(PlayerParams::AbTestingValue(), 50)),
      abTestingVariable(TrimIfTooLong(PlayerParams::AbTestingVariable(), 100)),
      accountId(TrimIfTooLong(PlayerParams::AccountID(), 50)),
      appVersion(VDeviceInfo::AppVersion()),
      deviceId(VDeviceInfo::DeviceId()),
      gameId(VDeviceInfo::GameId()),
      gameName(VDeviceInfo::GameName()),
      installDay(VTime::DateToString(RetentionCounter::FirstLoginDate())),
      level(PlayerParams::MaxPassedLevel()),
      platform(VDeviceInfo::Platform()),
      retentionDay(RetentionCounter::Retention()),
      clientCreateDate(clientCreateDate),
      className_(className),
      path_(path) {
    // Drawn in the body because GetApiId reads className_, which is declared after apiId and so is
    // not yet built when apiId is initialised.
    apiId = GetApiId();
}

// DwhLevelLog counts under "DwhLevelLogapp_id": the first record gets 0, the next 1. A record uses
// up its number even if it is not sent.
int32_t DwhMessage::GetApiId() const {
    return VData::Instance()->Compute<int32_t>(className_ + "app_id",
                                               [](bool has, int32_t current) { return has ? current + 1 : 0; });
}

// No separator is added, so the path has to bring its leading slash.
std::string DwhMessage::GetAPI() const { return VantorSettings::Current().warehouseHost + path_; }

std::string DwhMessage::ToJson() const {
    JsonWriter w;
    w.Text("abTestingValue", abTestingValue);
    w.Text("abTestingVariable", abTestingVariable);
    w.Text("accountId", accountId);
    w.Text("appVersion", appVersion);
    w.Text("deviceId", deviceId);
    w.Text("gameId", gameId);
    w.Text("gameName", gameName);
    w.Text("installDay", installDay);
    w.Integer("level", level);
    w.Text("platform", platform);
    w.Integer("retentionDay", retentionDay);
    w.Text("sdkVersion", sdkVersion);
    w.Integer("apiId", apiId);
    w.Integer("clientCreateDate", clientCreateDate);
    WriteFields(w);
    // No indentation gives compact text. The replace handler swaps invalid UTF-8 for the
    // replacement character, where the default handler would throw.
    return w.json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

DataWrapper DwhMessage::Wrap() const { return DataWrapper(className_, GetAPI(), ToJson()); }

std::string DwhMessage::TrimIfTooLong(const std::string& text, size_t maxCharacters) {
    size_t characters = 0;
    // Cuts at the first byte of the character after the limit. With a limit of 2, "aéb" is 4
    // bytes: a and é are counted, the second byte of é is skipped, and b at index 3 ends the text
    // as "aé".
    for (size_t i = 0; i < text.size(); ++i) {
        // A UTF-8 character starts at every byte that is not a continuation byte.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == maxCharacters)
            return text.substr(0, i);
    }
    return text;
}
