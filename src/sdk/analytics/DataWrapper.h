#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The envelope one warehouse record travels and waits in. Its JSON form, the body of a send and the form
// parked in the SDK store, has the members "MessageType", "URL" and "data" (the record's JSON as text),
// then "messageId": an identifier made with the envelope and kept over all its retries, parks and
// restarts, so the warehouse can drop a record that arrives twice (its acknowledgement was lost after
// it had been stored). failCount only counts this process's failed sends.
class DataWrapper {
public:
    static constexpr const char* kActionLogType = "DwhActionLog";

    // An empty messageId gets a new one.
    DataWrapper(std::string messageType, std::string url, std::string data, int32_t failCount = 0,
                std::string messageId = {});

    // Sends the envelope; throws VSdkException when the warehouse did not acknowledge it. An action-log
    // envelope is dropped instead (and counts as sent) until the remote configuration enables them.
    void Send() const;
    // One POST of the envelope to URL; throws VSdkException unless the answer is the acknowledgement.
    void NormalSend() const;
    void OnSendFail() { ++failCount; }
    bool CanRetry() const { return true; }

    std::string ToJson() const;
    // A JSON array of envelopes, and back. FromJsonList throws VSdkException when the text is not a JSON
    // array; a member that is not an object with the three text members is skipped (and counted in
    // `skipped`), so one bad record costs that record only. failCount reads as 0; a member without a
    // message id (parked by an older build) gets a new one.
    static std::string ToJsonList(const std::vector<DataWrapper>& envelopes);
    static std::vector<DataWrapper> FromJsonList(const std::string& json, size_t* skipped = nullptr);

    // Points the envelope at `warehouseHost` when its URL names another host (the host is a setting an
    // update may change): the URL becomes that host followed by the URL's last path segment, the kind's
    // endpoint. False when the URL already starts with the host.
    bool RouteTo(const std::string& warehouseHost);

    // The warehouse's acknowledgement: the body "SS" once control characters are removed.
    static bool IsAcknowledged(const std::string& body);

    // Follows the remote configuration: each time an answer from the gateway has been applied, action
    // logs are sent or dropped as its ActionLogConfig says. Called once at SDK start-up.
    static void AssignConfigAfterInit();
    // Whether action-log envelopes are sent now.
    static bool ActionLogsEnabled();
    // Back to "no configuration applied", not following it (tests).
    static void ResetState();

    std::string MessageType;
    std::string URL;
    std::string Data;
    std::string MessageId;
    int32_t failCount = 0;

    static constexpr int kTimeoutSeconds = 60;
};
