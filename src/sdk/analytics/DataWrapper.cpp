#include "sdk/analytics/DataWrapper.h"

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>

#include "sdk/analytics/SdkAnalyticsState.h"
#include "sdk/core/ActionLogConfig.h"
#include "sdk/core/HttpRequest.h"
#include "sdk/core/VGuid.h"
#include "sdk/core/VSdkException.h"

using nlohmann::ordered_json;

namespace {
// The action-log settings of the last applied gateway answer; none before one has been applied.
std::atomic<std::shared_ptr<ActionLogConfig>> config;
std::atomic<uint64_t> configHandler{0};
}  // namespace

void DataWrapper::AssignConfigAfterInit() {
    SdkAnalyticsState::Touch();
    if (uint64_t previous = configHandler.exchange(0)) VantorConfig::OnUpdateFromNet.Remove(previous);
    configHandler = VantorConfig::OnUpdateFromNet.Add([] { config = VantorConfig::Instance<ActionLogConfig>(); });
}

void DataWrapper::ResetState() {
    if (uint64_t previous = configHandler.exchange(0)) VantorConfig::OnUpdateFromNet.Remove(previous);
    config.store(nullptr);
}

bool DataWrapper::ActionLogsEnabled() {
    const std::shared_ptr<ActionLogConfig> current = config.load();
    return current && current->vCoreAnalyticActionLogEnable();
}

DataWrapper::DataWrapper(std::string messageType, std::string url, std::string data, int32_t failCount,
                         std::string messageId)
    : MessageType(std::move(messageType)),
      URL(std::move(url)),
      Data(std::move(data)),
      MessageId(messageId.empty() ? VGuid::NewGuid() : std::move(messageId)),
      failCount(failCount) {}

bool DataWrapper::RouteTo(const std::string& warehouseHost) {
    if (URL.rfind(warehouseHost + "/", 0) == 0) return false;
    const size_t slash = URL.rfind('/');
    const size_t scheme = URL.find("://");
    const std::string endpoint =
        slash == std::string::npos || (scheme != std::string::npos && slash < scheme + 3) ? std::string() : URL.substr(slash);
    URL = warehouseHost + endpoint;
    return true;
}

void DataWrapper::Send() const {
    if (MessageType == kActionLogType && !ActionLogsEnabled()) return;
    NormalSend();
}

void DataWrapper::NormalSend() const {
    HttpRequest request;
    request.RequestType = "POST";
    request.URL = URL;
    request.JsonBody = ToJson();
    request.Timeout = std::chrono::seconds(kTimeoutSeconds);
    request.Invoke();
    if (!request.Done()) throw VSdkException("Send failed: " + request.ErrorMessage());
    if (!IsAcknowledged(request.Result())) throw VSdkException("Not acknowledged: " + request.Result());
}

bool DataWrapper::IsAcknowledged(const std::string& body) {
    std::string kept;
    for (size_t i = 0; i < body.size(); ++i) {
        const auto u = static_cast<unsigned char>(body[i]);
        if (u < 0x20 || u == 0x7F) continue;
        // C1 controls (U+0080 to U+009F) are two bytes in UTF-8.
        if (u == 0xC2 && i + 1 < body.size() && (static_cast<unsigned char>(body[i + 1]) & 0xE0) == 0x80) {
            ++i;
            continue;
        }
        kept += body[i];
    }
    return kept == "SS";
}

namespace {
ordered_json ToObject(const DataWrapper& envelope) {
    ordered_json j;
    j["MessageType"] = envelope.MessageType;
    j["URL"] = envelope.URL;
    j["data"] = envelope.Data;
    j["messageId"] = envelope.MessageId;
    return j;
}
std::string Dump(const ordered_json& j) { return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace); }
}  // namespace

std::string DataWrapper::ToJson() const { return Dump(ToObject(*this)); }

std::string DataWrapper::ToJsonList(const std::vector<DataWrapper>& envelopes) {
    ordered_json list = ordered_json::array();
    for (const DataWrapper& e : envelopes) list.push_back(ToObject(e));
    return Dump(list);
}

std::vector<DataWrapper> DataWrapper::FromJsonList(const std::string& json, size_t* skipped) {
    const ordered_json list = ordered_json::parse(json, nullptr, false);
    if (!list.is_array()) throw VSdkException("Stored requests are not a JSON array");
    std::vector<DataWrapper> out;
    out.reserve(list.size());
    size_t bad = 0;
    for (const ordered_json& item : list) {
        auto text = [&](const char* name) -> const std::string* {
            auto it = item.find(name);
            return it != item.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
        };
        const std::string *type = nullptr, *url = nullptr, *data = nullptr;
        if (item.is_object()) {
            type = text("MessageType");
            url = text("URL");
            data = text("data");
        }
        if (!type || !url || !data) {
            ++bad;
            continue;
        }
        const std::string* id = text("messageId");
        out.emplace_back(*type, *url, *data, 0, id ? *id : std::string());
    }
    if (skipped) *skipped = bad;
    return out;
}
