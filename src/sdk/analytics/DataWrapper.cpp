#include "sdk/analytics/DataWrapper.h"

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>

#include "sdk/analytics/SdkAnalyticsState.h"
#include "sdk/core/ActionLogConfig.h"
#include "sdk/core/HttpRequest.h"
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

DataWrapper::DataWrapper(std::string messageType, std::string url, std::string data, int32_t failCount)
    : MessageType(std::move(messageType)), URL(std::move(url)), Data(std::move(data)), failCount(failCount) {}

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

std::vector<DataWrapper> DataWrapper::FromJsonList(const std::string& json) {
    const ordered_json list = ordered_json::parse(json, nullptr, false);
    if (!list.is_array()) throw VSdkException("Stored requests are not a JSON array");
    std::vector<DataWrapper> out;
    out.reserve(list.size());
    for (const ordered_json& item : list) {
        if (!item.is_object()) throw VSdkException("A stored request is not a JSON object");
        auto text = [&](const char* name) {
            auto it = item.find(name);
            if (it == item.end() || !it->is_string())
                throw VSdkException(std::string("A stored request has no text member ") + name);
            return it->get<std::string>();
        };
        out.emplace_back(text("MessageType"), text("URL"), text("data"));
    }
    return out;
}
