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

    // Throws VSdkException on a transport failure (bad address, refused, timeout, ...). Only http and
    // https addresses are followed; header names and values may not hold line breaks.
    Response Send(const std::string& method, const std::string& url,
                  const std::optional<std::map<std::string, std::string>>& headers,
                  const std::optional<std::string>& jsonBody, std::chrono::milliseconds timeout);

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    struct Impl;  // libcurl's shared handle and its locks

private:
    HttpClient();
    ~HttpClient();
    Impl* impl_;
};
