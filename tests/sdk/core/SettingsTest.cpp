#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SdkTestFixture.h"
#include "sdk/core/VantorSettings.h"

class SdkSettings : public SdkTest {};

TEST_F(SdkSettings, DefaultsPointAtTheDevServerOnLoopback) {
    VantorSettings s = VantorSettings::Current();
    EXPECT_EQ(s.gatewayHost, "http://127.0.0.1:18480");
    EXPECT_EQ(s.warehouseHost, "http://127.0.0.1:18480");
}

TEST_F(SdkSettings, FileOverridesOrClearErrors) {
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
    };
    for (const Case& c : cases) {
        const std::string path = dataDir + "/sdk.json";
        std::filesystem::remove(path);
        if (c.content) std::ofstream(path) << c.content;
        Result<VantorSettings> loaded = VantorSettings::LoadFile(path);
        EXPECT_EQ(loaded.ok(), c.error.empty()) << c.name;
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
