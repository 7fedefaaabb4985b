#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "devserver/VantorServer.h"
#include "sdk/core/HttpClient.h"
#include "sdk/core/HttpRequest.h"

using namespace std::chrono_literals;

namespace {
class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }
    std::unique_ptr<HttpRequest> Post(const std::string& path, std::optional<std::string> body = std::nullopt) {
        auto request = std::make_unique<HttpRequest>();
        request->RequestType = "POST";
        request->URL = server.url() + path;
        request->JsonBody = std::move(body);
        return request;
    }
    VantorServer server;
};
}  // namespace

TEST_F(HttpRequestTest, AnswersAndFailures) {
    using Fault = VantorServer::Fault;
    struct Case {
        const char* name;
        std::optional<Fault> fault;
        std::chrono::milliseconds timeout;
        bool done;
        std::string result;
        std::string messageStart;  // of the failure
    } cases[] = {
        {"success", std::nullopt, 5s, true, "SS", ""},
        {"not found", Fault{404}, 5s, false, "", "NotFoundfault"},
        {"server error", Fault{500}, 5s, false, "", "InternalServerErrorfault"},
        {"unavailable", Fault{503}, 5s, false, "", "ServiceUnavailablefault"},
        {"timeout", Fault{0, 3000}, 200ms, false, "", "The request was canceled"},
        {"dropped", Fault{0, 0, true}, 5s, false, "", "HTTP request failed"},
    };
    for (const Case& c : cases) {
        if (c.fault) server.FaultNext(1, *c.fault);
        auto request = Post("/level-log", R"({"level":1})");
        request->Timeout = c.timeout;
        std::string result = request->InvokeAndGet();
        EXPECT_EQ(request->Done(), c.done) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(request->ErrorMessage().rfind(c.messageStart, 0), 0u) << c.name << ": " << request->ErrorMessage();
        EXPECT_EQ(static_cast<bool>(request->exception()), !c.done) << c.name;
    }
}

TEST_F(HttpRequestTest, NoServerAtTheAddress) {
    const std::string url = server.url();
    server.Stop();
    HttpRequest request;
    request.URL = url + "/x";
    request.Invoke();
    EXPECT_FALSE(request.Done());
    EXPECT_FALSE(request.ErrorMessage().empty());
}

TEST_F(HttpRequestTest, BodyAndHeadersAsGiven) {
    struct Case {
        std::optional<std::string> body;
        std::optional<std::map<std::string, std::string>> headers;
        std::string sentBody;
        bool sentJsonType;
    } cases[] = {
        {std::nullopt, std::nullopt, "", false},
        {" \t\n ", std::nullopt, "", false},  // blank: no body at all
        {R"({"a":1})", std::map<std::string, std::string>{{"Game-Id", "com.zorbel.hop"}}, R"({"a":1})", true},
    };
    for (const Case& c : cases) {
        server.ClearRequests();
        auto request = Post("/x", c.body);
        request->Headers = c.headers;
        request->Invoke();
        ASSERT_TRUE(request->Done()) << request->ErrorMessage();
        auto seen = server.Requests();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].method, "POST");
        EXPECT_EQ(seen[0].body, c.sentBody);
        EXPECT_EQ(seen[0].headers.count("Content-Type") != 0, c.sentJsonType);
        if (c.sentJsonType) {
            EXPECT_EQ(seen[0].headers["Content-Type"].rfind("application/json", 0), 0u);
        }
        EXPECT_EQ(seen[0].headers.count("Game-Id") != 0, c.headers.has_value());
        if (c.headers) {
            EXPECT_EQ(seen[0].headers["Game-Id"], "com.zorbel.hop");
        }
    }
}

TEST_F(HttpRequestTest, HeaderWithALineBreakIsRefusedNotSent) {
    auto request = Post("/x", "{}");
    request->Headers = std::map<std::string, std::string>{{"Game-Id", "a\r\nX-Injected: 1"}};
    request->Invoke();
    EXPECT_FALSE(request->Done());
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST(HttpStatusName, KnownAndUnknown) {
    EXPECT_EQ(HttpRequest::StatusName(404), "NotFound");
    EXPECT_EQ(HttpRequest::StatusName(500), "InternalServerError");
    EXPECT_EQ(HttpRequest::StatusName(599), "599");
}

// An answer past the cap is a failed request, and no more than the cap is kept while reading it.
TEST_F(HttpRequestTest, AnAnswerOverTheCapFails) {
    server.SetGatewayAnswer("\"" + std::string(HttpClient::kMaxAnswerBytes + 16, 'x') + "\"");
    auto request = Post(VantorServer::kGatewayPath, "{}");
    request->Invoke();
    EXPECT_FALSE(request->Done());
    EXPECT_TRUE(request->Result().empty());
    EXPECT_NE(request->ErrorMessage().find("larger than"), std::string::npos) << request->ErrorMessage();

    server.SetGatewayAnswer("\"" + std::string(HttpClient::kMaxAnswerBytes - 16, 'x') + "\"");
    request = Post(VantorServer::kGatewayPath, "{}");
    request->Invoke();
    EXPECT_TRUE(request->Done()) << request->ErrorMessage();
}
