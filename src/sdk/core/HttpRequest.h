#pragma once
#include <atomic>
#include <chrono>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/core/StartAction.h"

class HttpClient;

// One HTTP request as an action. Set URL, RequestType and optionally Headers, JsonBody and Timeout,
// then Invoke (blocks the calling thread: run it on a worker) and read Done, Result and exception().
// A 2xx answer sets Result and Done; any other answer leaves Done false with an exception whose message
// is the status name followed by the body ("NotFound" + body); a transport failure or the timeout
// leaves Done false with that failure. Nothing escapes Invoke.
class HttpRequest : public StartAction {
public:
    HttpRequest();

    bool Done() const override { return isDone.load(); }
    void Invoke() override;
    // Invoke, then the Result (empty when the request failed).
    std::string InvokeAndGet();

    std::string Result() const;
    std::exception_ptr exception() const;
    // The message of exception(), or empty.
    std::string ErrorMessage() const;

    // The name an HTTP status goes by in failure messages ("NotFound", "InternalServerError"); the
    // number for a status without a name.
    static std::string StatusName(long status);

    HttpClient& httpClient;
    std::optional<std::map<std::string, std::string>> Headers;
    std::optional<std::string> JsonBody;
    std::string RequestType = "GET";
    std::chrono::milliseconds Timeout{100000};
    std::string URL;

private:
    std::atomic<bool> isDone{false};
    mutable std::mutex mutex_;
    std::exception_ptr exception_;
    std::string result_;
};
