/*
 * Checks how settings are loaded from a JSON file and which addresses they allow requests to
 * reach. Members missing from the file keep their defaults, while a bad file or member gives an
 * error that names the path and the cause. The address rule is tested on settings objects, then
 * through a loaded file, and finally through a request that has to be refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SdkTestFixture.h"
#include "sdk/core/HttpRequest.h"
#include "sdk/core/VantorSettings.h"

class SdkSettings : public SdkTest {};

// Both defaults are plain http, which the address rule accepts only because the host is loopback.
TEST_F(SdkSettings, DefaultsPointAtTheDevServerOnLoopback) {
    VantorSettings s = VantorSettings::Current();
    EXPECT_EQ(s.gatewayHost, "http://127.0.0.1:18480");
    EXPECT_EQ(s.warehouseHost, "http://127.0.0.1:18480");
}

TEST_F(SdkSettings, FileOverridesOrClearErrors) {
    // Member names are matched with their case: "gatewayhost" is unknown although "gatewayHost"
    // exists. Unknown members are errors, so a misspelt setting cannot pass unnoticed.
    struct Case {
        const char* name;
        const char* content;  // null: no file
        std::string error;    // empty: loads
    } cases[] = {
        {"overrides", R"({"gatewayHost":"https://gw.example","version":"2.0"})", ""},
        {"missing", nullptr, "cannot be read"},
        {"not an object", "[1]", "not a JSON object"},
        {"broken", "{\"gatewayHost\":", "not a JSON object"},
        {"unknown member", R"({"gatewayhost":"x"})", "/gatewayhost: unknown setting"},
        {"not text", R"({"version":2})", "/version: must be text"},
        {"plain http to another host", R"({"warehouseHost":"http://wh.example"})", "/warehouseHost: plain http://"},
        {"allowPlainHttp not a boolean", R"({"allowPlainHttp":"yes"})", "/allowPlainHttp: must be true or false"},
    };
    for (const Case& c : cases) {
        const std::string path = dataDir + "/sdk.json";
        // Without this, "missing" would load the file that "overrides" has just written.
        std::filesystem::remove(path);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // LoadFile reads it.
        if (c.content) std::ofstream(path) << c.content;
        Result<VantorSettings> loaded = VantorSettings::LoadFile(path);
        EXPECT_EQ(loaded.ok(), c.error.empty()) << c.name;
        // Only the first case loads, which is why the expected values can be fixed here.
        if (loaded) {
            EXPECT_EQ(loaded->gatewayHost, "https://gw.example");
            EXPECT_EQ(loaded->version, "2.0");
            EXPECT_EQ(loaded->warehouseHost, VantorSettings{}.warehouseHost);  // untouched members keep defaults
        } else {
            EXPECT_NE(loaded.error().find(path), std::string::npos) << c.name;
            EXPECT_NE(loaded.error().find(c.error), std::string::npos) << c.name << ": " << loaded.error();
        }
    }
}

// Records carry device and account ids: plain http only reaches this machine unless a setting allows more.
TEST_F(SdkSettings, PlainHttpOnlyToLoopbackUnlessAllowed) {
    struct Case {
        const char* url;
        bool refused;
    } cases[] = {
        {"http://127.0.0.1:18480", false}, {"http://127.3.4.5/x", false}, {"http://localhost:80", false},
        {"HTTP://LocalHost/", false},      {"http://[::1]:8080", false},  {"https://wh.example", false},
        {"http://wh.example", true},       {"http://127.0.0.1.example", true}, {"http://user@10.0.0.1/", true},
        {"Http://wh.example:8080/p", true},
    };
    VantorSettings strict;
    VantorSettings allowing;
    allowing.allowPlainHttp = true;
    for (const Case& c : cases) {
        EXPECT_EQ(strict.RefusedAddress(c.url).has_value(), c.refused) << c.url;
        EXPECT_FALSE(allowing.RefusedAddress(c.url)) << c.url;
    }

    const std::string path = dataDir + "/sdk.json";
    // The permission stands after the address it allows, and the file must still load, so the
    // order of members in the text does not matter.
    std::ofstream(path) << R"({"warehouseHost":"http://wh.example","allowPlainHttp":true})";
    Result<VantorSettings> loaded = VantorSettings::LoadFile(path);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_TRUE(loaded->allowPlainHttp);

    // A request to a refused address fails before anything is sent.
    HttpRequest request;
    // Neither "allowing" nor "loaded" is given to the request, so their permission does not apply
    // to it and this host stays refused.
    request.URL = "http://wh.example/ads-log";
    request.Invoke();
    EXPECT_FALSE(request.Done());
    EXPECT_NE(request.ErrorMessage().find("plain http:// to wh.example is refused"), std::string::npos)
        << request.ErrorMessage();
}
