#include "sdk/core/HttpRequest.h"

#include <algorithm>
#include <cctype>

#include "sdk/core/HttpClient.h"
#include "sdk/core/VSdkException.h"
#include "sdk/core/VantorSettings.h"

HttpRequest::HttpRequest() : httpClient(HttpClient::Shared()) {}

void HttpRequest::Invoke() {
    try {
        if (std::optional<std::string> why = VantorSettings::Current().RefusedAddress(URL)) throw VSdkException(*why);
        std::optional<std::string> body;
        if (JsonBody && std::any_of(JsonBody->begin(), JsonBody->end(),
                                    [](unsigned char c) { return !std::isspace(c); }))
            body = JsonBody;
        HttpClient::Response response = httpClient.Send(RequestType, URL, Headers, body, Timeout);
        if (response.status >= 200 && response.status < 300) {
            {
                std::lock_guard guard(mutex_);
                result_ = std::move(response.body);
                exception_ = nullptr;
            }
            isDone = true;
        } else {
            throw VSdkException(StatusName(response.status) + response.body);
        }
    } catch (...) {
        std::lock_guard guard(mutex_);
        exception_ = std::current_exception();
    }
}

std::string HttpRequest::InvokeAndGet() {
    Invoke();
    return Result();
}

std::string HttpRequest::Result() const {
    std::lock_guard guard(mutex_);
    return result_;
}

std::exception_ptr HttpRequest::exception() const {
    std::lock_guard guard(mutex_);
    return exception_;
}

std::string HttpRequest::ErrorMessage() const {
    std::exception_ptr e = exception();
    if (!e) return {};
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown failure";
    }
}

std::string HttpRequest::StatusName(long status) {
    struct Name {
        long status;
        const char* name;
    };
    static constexpr Name names[] = {
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "NonAuthoritativeInformation"},
        {204, "NoContent"},
        {205, "ResetContent"},
        {206, "PartialContent"},
        {300, "Ambiguous"},
        {301, "Moved"},
        {302, "Redirect"},
        {303, "RedirectMethod"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {421, "MisdirectedRequest"},
        {422, "UnprocessableEntity"},
        {423, "Locked"},
        {424, "FailedDependency"},
        {426, "UpgradeRequired"},
        {428, "PreconditionRequired"},
        {429, "TooManyRequests"},
        {431, "RequestHeaderFieldsTooLarge"},
        {451, "UnavailableForLegalReasons"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
        {506, "VariantAlsoNegotiates"},
        {507, "InsufficientStorage"},
        {508, "LoopDetected"},
        {510, "NotExtended"},
        {511, "NetworkAuthenticationRequired"},
    };
    for (const Name& n : names)
        if (n.status == status) return n.name;
    return std::to_string(status);
}
