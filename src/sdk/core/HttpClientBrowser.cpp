// The browser's form of the HTTP client: each request is one fetch, made synchronously on the calling
// worker thread (browsers allow that off the main thread only, which is where the SDK's requests run).
#include <emscripten/fetch.h>
#include <emscripten/threading.h>

#include <atomic>
#include <cstring>
#include <vector>

#include "sdk/core/HttpClient.h"
#include "sdk/core/VSdkException.h"

struct HttpClient::Impl {
    std::atomic<bool> cancelled{false};
};

namespace {
bool UrlHasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

bool IsHttpAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

struct FetchHandle {
    emscripten_fetch_t* fetch = nullptr;
    ~FetchHandle() {
        if (fetch) emscripten_fetch_close(fetch);
    }
};
}  // namespace

HttpClient::HttpClient() : impl_(new Impl) {}

HttpClient::~HttpClient() { delete impl_; }

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

// A synchronous fetch cannot be ended from another thread: a cancel fails every later request at once,
// and one already in flight ends at its answer or its timeout.
void HttpClient::CancelAll() { impl_->cancelled = true; }

bool HttpClient::Cancelled() const { return impl_->cancelled.load(); }

void HttpClient::ResumeRequests() { impl_->cancelled = false; }

HttpClient::Response HttpClient::Send(const std::string& method, const std::string& url,
                                      const std::optional<std::map<std::string, std::string>>& headers,
                                      const std::optional<std::string>& jsonBody, std::chrono::milliseconds timeout) {
    if (UrlHasLineBreak(url) || UrlHasLineBreak(method) || method.size() >= 32)
        throw VSdkException("invalid request address or method");
    if (!IsHttpAddress(url)) throw VSdkException("HTTP request failed: only http and https addresses are followed");
    if (emscripten_is_main_browser_thread())
        throw VSdkException("HTTP request failed: the browser's main thread cannot wait for an answer");
    if (Cancelled()) throw VSdkException("The request was cancelled: the SDK is shutting down");

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, method.c_str());
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = static_cast<unsigned long>(timeout.count());

    // Name, value, ..., null: the strings live in `owned` until the request is done.
    std::vector<std::string> owned;
    if (jsonBody) {
        owned.push_back("Content-Type");
        owned.push_back("application/json; charset=utf-8");
        attr.requestData = jsonBody->data();
        attr.requestDataSize = jsonBody->size();
    }
    if (headers) {
        for (const auto& [name, value] : *headers) {
            if (name.empty() || UrlHasLineBreak(name) || UrlHasLineBreak(value) || name.find(':') != std::string::npos)
                throw VSdkException("invalid request header: " + name);
            owned.push_back(name);
            owned.push_back(value);
        }
    }
    std::vector<const char*> pairs;
    for (const std::string& s : owned) pairs.push_back(s.c_str());
    pairs.push_back(nullptr);
    attr.requestHeaders = pairs.data();

    FetchHandle h;
    h.fetch = emscripten_fetch(&attr, url.c_str());
    if (!h.fetch) throw VSdkException("could not create an HTTP request");
    // A fetch that got no answer has status 0, and the browser does not say why.
    if (h.fetch->status == 0)
        throw VSdkException("HTTP request failed: no answer from " + url + " (refused, offline, blocked, or over " +
                            std::to_string(timeout.count()) + " ms)");
    if (h.fetch->numBytes > kMaxAnswerBytes)
        throw VSdkException("The answer is larger than " + std::to_string(kMaxAnswerBytes) + " bytes");
    Response response;
    response.status = h.fetch->status;
    response.body.assign(h.fetch->data, static_cast<size_t>(h.fetch->numBytes));
    return response;
}
