#pragma once
#include <chrono>
#include <map>
#include <optional>
#include <string>

// The one HTTP client of the process (libcurl). Requests from any number of threads share its
// connection and name caches; each call blocks its thread until the answer or the timeout.
class HttpClient {
public:
    struct Response {
        long status = 0;
        std::string body;
    };

    static HttpClient& Shared();

    // Throws VSdkException on a transport failure (bad address, refused, timeout, cancelled, an answer
    // over kMaxAnswerBytes, ...). Only http and https addresses are followed; header names and values may
    // not hold line breaks.
    Response Send(const std::string& method, const std::string& url,
                  const std::optional<std::map<std::string, std::string>>& headers,
                  const std::optional<std::string>& jsonBody, std::chrono::milliseconds timeout);

    // Gateway and warehouse answers are a few hundred bytes; anything past this is not an answer and is
    // not kept in memory.
    static constexpr size_t kMaxAnswerBytes = 4u << 20;

    // Ends every request in flight at once (each fails as cancelled) and fails every later one at once,
    // until ResumeRequests. The quit uses it to stop waiting for a network that does not answer.
    void CancelAll();
    bool Cancelled() const;
    void ResumeRequests();

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    struct Impl;  // libcurl's shared handle and its locks

private:
    HttpClient();
    ~HttpClient();
    Impl* impl_;
};
