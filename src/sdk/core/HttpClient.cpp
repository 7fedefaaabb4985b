#include "sdk/core/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>

#include "sdk/core/VSdkException.h"

struct HttpClient::Impl {
    CURLSH* share = nullptr;
    // One mutex per kind of shared data, as libcurl asks.
    std::mutex locks[CURL_LOCK_DATA_LAST];
    std::atomic<bool> cancelled{false};
};

namespace {
void LockShare(CURL*, curl_lock_data data, curl_lock_access, void* user) {
    static_cast<HttpClient::Impl*>(user)->locks[data].lock();
}
void UnlockShare(CURL*, curl_lock_data data, void* user) { static_cast<HttpClient::Impl*>(user)->locks[data].unlock(); }

struct Answer {
    std::string* body;
    bool tooLarge = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* answer = static_cast<Answer*>(user);
    if (answer->body->size() + size * count > HttpClient::kMaxAnswerBytes) {
        answer->tooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    answer->body->append(data, size * count);
    return size * count;
}

// Runs the transfer on a multi handle, looking at the cancel flag every few milliseconds, so a cancel
// ends a request stuck on a silent peer at once (libcurl's progress callback may wait a second).
CURLcode Perform(CURL* easy, const std::atomic<bool>& cancelled) {
    CURLM* multi = curl_multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, easy);
    CURLcode result = CURLE_OK;
    int running = 1;
    while (running) {
        if (cancelled.load()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_RECV_ERROR;
            break;
        }
        if (running) curl_multi_poll(multi, nullptr, 0, 20, nullptr);
    }
    if (!running) {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE) result = message->data.result;
    }
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
    return result;
}

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

struct EasyHandle {
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    ~EasyHandle() {
        curl_slist_free_all(headers);
        if (curl) curl_easy_cleanup(curl);
    }
    void AddHeader(const std::string& line) {
        curl_slist* next = curl_slist_append(headers, line.c_str());
        if (!next) throw VSdkException("out of memory building request headers");
        headers = next;
    }
};
}  // namespace

HttpClient::HttpClient() : impl_(new Impl) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    impl_->share = curl_share_init();
    curl_share_setopt(impl_->share, CURLSHOPT_LOCKFUNC, LockShare);
    curl_share_setopt(impl_->share, CURLSHOPT_UNLOCKFUNC, UnlockShare);
    curl_share_setopt(impl_->share, CURLSHOPT_USERDATA, impl_);
    curl_share_setopt(impl_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(impl_->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
}

HttpClient::~HttpClient() {
    curl_share_cleanup(impl_->share);
    delete impl_;
}

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

void HttpClient::CancelAll() { impl_->cancelled = true; }

bool HttpClient::Cancelled() const { return impl_->cancelled.load(); }

void HttpClient::ResumeRequests() { impl_->cancelled = false; }

HttpClient::Response HttpClient::Send(const std::string& method, const std::string& url,
                                      const std::optional<std::map<std::string, std::string>>& headers,
                                      const std::optional<std::string>& jsonBody, std::chrono::milliseconds timeout) {
    EasyHandle h;
    if (!h.curl) throw VSdkException("could not create an HTTP request");
    if (HasLineBreak(url) || HasLineBreak(method)) throw VSdkException("invalid request address or method");
    if (Cancelled()) throw VSdkException("The request was cancelled: the SDK is shutting down");
    Response response;
    Answer answer{&response.body};
    curl_easy_setopt(h.curl, CURLOPT_SHARE, impl_->share);
    curl_easy_setopt(h.curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h.curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h.curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h.curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(h.curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(h.curl, CURLOPT_WRITEDATA, &answer);
    if (method == "GET") {
        curl_easy_setopt(h.curl, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(h.curl, CURLOPT_CUSTOMREQUEST, method.c_str());
        if (method == "HEAD") curl_easy_setopt(h.curl, CURLOPT_NOBODY, 1L);
    }
    if (jsonBody) {
        curl_easy_setopt(h.curl, CURLOPT_POSTFIELDS, jsonBody->data());
        curl_easy_setopt(h.curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(jsonBody->size()));
        h.AddHeader("Content-Type: application/json; charset=utf-8");
        h.AddHeader("Expect:");
    } else if (method == "POST" || method == "PUT" || method == "PATCH") {
        // An empty body: say so with a zero length, and send no form content type.
        curl_easy_setopt(h.curl, CURLOPT_POSTFIELDS, "");
        curl_easy_setopt(h.curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
        h.AddHeader("Content-Type:");
    }
    if (headers) {
        for (const auto& [name, value] : *headers) {
            if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos)
                throw VSdkException("invalid request header: " + name);
            // "Name;" is libcurl's way to send a header with an empty value.
            h.AddHeader(value.empty() ? name + ";" : name + ": " + value);
        }
    }
    if (h.headers) curl_easy_setopt(h.curl, CURLOPT_HTTPHEADER, h.headers);
    CURLcode code = Perform(h.curl, impl_->cancelled);
    if (code != CURLE_OK) {
        if (answer.tooLarge)
            throw VSdkException("The answer is larger than " + std::to_string(kMaxAnswerBytes) + " bytes");
        if (code == CURLE_ABORTED_BY_CALLBACK)
            throw VSdkException("The request was cancelled: the SDK is shutting down");
        if (code == CURLE_OPERATION_TIMEDOUT)
            throw VSdkException("The request was canceled after its timeout of " + std::to_string(timeout.count()) +
                                " ms");
        throw VSdkException(std::string("HTTP request failed: ") + curl_easy_strerror(code));
    }
    curl_easy_getinfo(h.curl, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}
